#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class BoxCollider;
class UIWidget;

// Clickable widget behaviour: calls onClick when a pointer goes down and comes up on the object's
// collider. Needs a BoxCollider on the same object; when there is none it adds one that follows the
// size of the object's widget. While pressed it scales the object and/or tints its widget.
class UIButton : public Component {
  public:
    std::vector<std::function<void()>> onClick;
    bool isEnabled = true;   // a disabled button neither reacts nor clicks
    float pressedScale = 1;  // local scale factor while pressed; 1 for none
    bool tintWhenPressed = false;
    Color pressedColor{0.75f, 0.75f, 0.75f, 1};  // multiplies the widget colour while pressed

    bool IsPressed() const { return m_pressedBy >= 0; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnClick(const PointerEvent& e) override;

    // Fits a collider to a widget's rect.
    static void FitCollider(BoxCollider& collider, const UIWidget& widget);

  private:
    void ShowPressed(bool pressed);

    int m_pressedBy = -1;   // pointer holding it down, pressed while enabled
    int m_releasedBy = -1;  // pointer that just let go of it, until its OnClick
    bool m_showingPressed = false;
    bool m_scaled = false;
    Vec3 m_restScale;
    Color m_restColor;
    Ref<UIWidget> m_tinted;
};

}  // namespace engine
