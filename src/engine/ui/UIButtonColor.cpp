/*
 * Turns pointer and enable events into a state and paints that state's colour on the target
 * widget. The handlers and setters go through SetState, which stores the state and writes the
 * colour together. m_pressedBy holds the id of the pressing pointer, so enter, exit and release
 * events of other pointers are ignored.
 */
#include "engine/ui/UIButtonColor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIWidget* UIButtonColor::Target() const {
    if (UIWidget* w = target.Get())
        return w;
    return gameObject().GetComponent<UIWidget>();
}

Color UIButtonColor::ColorOf(State s) const {
    switch (s) {
        case State::Hover:
            return hover;
        case State::Pressed:
            return pressed;
        case State::Disabled:
            return disabledColor;
        case State::Normal:
            break;
    }
    return defaultColor;
}

// Affects only the look: passing Disabled here leaves m_enabled alone, so pointer events still
// change the state.
void UIButtonColor::SetState(State state) {
    m_state = state;
    if (UIWidget* w = Target())
        w->color = ColorOf(state);
}

void UIButtonColor::SetButtonEnabled(bool enabled) {
    m_enabled = enabled;
    // Forgetting the pointer keeps a late release from painting over the new state.
    m_pressedBy = -1;
    SetState(enabled ? State::Normal : State::Disabled);
}

void UIButtonColor::SetDefaultColor(Color c) {
    defaultColor = c;
    // In another state the colour is only stored and appears on the next return to Normal.
    if (m_state == State::Normal)
        SetState(State::Normal);
}

void UIButtonColor::Start() {
    SetState(m_enabled ? State::Normal : State::Disabled);
}

void UIButtonColor::OnDisable() {
    m_pressedBy = -1;
    // A switched-off button keeps its disabled colour.
    if (m_enabled)
        SetState(State::Normal);
}

void UIButtonColor::OnPointerDown(const PointerEvent& e) {
    if (!m_enabled || m_pressedBy >= 0)
        return;
    m_pressedBy = e.pointerId;
    SetState(State::Pressed);
}

void UIButtonColor::OnPointerEnter(const PointerEvent& e) {
    if (m_enabled && e.pointerId == m_pressedBy)
        SetState(State::Pressed);
}

void UIButtonColor::OnPointerExit(const PointerEvent& e) {
    // The pointer id is kept, so coming back shows the pressed colour again.
    if (m_enabled && e.pointerId == m_pressedBy)
        SetState(State::Normal);
}

void UIButtonColor::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != m_pressedBy)
        return;
    m_pressedBy = -1;
    if (m_enabled)
        SetState(State::Normal);
}

}  // namespace engine
