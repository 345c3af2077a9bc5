#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class UIWidget;

// Colours a widget by the press state of its object's collider: defaultColor at rest, `pressed`
// while held down on it, disabledColor while the button is switched off (SetButtonEnabled). Pointers
// are only tracked while pressed, so `hover` shows only when a screen sets that state itself.
class UIButtonColor : public Component {
  public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Ref<UIWidget> target;  // empty: the widget on this object
    Color defaultColor = Color::White();
    Color hover = Color::White();
    Color pressed{0.75f, 0.75f, 0.75f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    State GetState() const { return m_state; }
    // Puts the state's colour on the target at once.
    void SetState(State state);
    bool IsEnabled() const { return m_enabled; }
    void SetButtonEnabled(bool enabled);
    // Changes the rest colour and shows it when at rest.
    void SetDefaultColor(Color c);

    void Start() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

  private:
    UIWidget* Target() const;
    Color ColorOf(State s) const;

    State m_state = State::Normal;
    bool m_enabled = true;
    int m_pressedBy = -1;
};

}  // namespace engine
