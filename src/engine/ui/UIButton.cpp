/*
 * Follows one pointer from press to click and shows the pressed look meanwhile. The press stores
 * the pointer's id, the release moves it to m_releasedBy, and OnClick runs the handlers only for
 * that id, so the release has to arrive before the click. ShowPressed saves the scale and colour
 * on the way in and puts them back on the way out.
 */
#include "engine/ui/UIButton.h"

#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"

namespace engine {

void UIButton::FitCollider(BoxCollider& collider, const UIWidget& widget) {
    // The rect is stored by its corner and the collider by its centre: x = -50 with width 100
    // gives centre 0.
    const Rect r = widget.LocalRect();
    collider.center = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    collider.size = {r.width, r.height};
}

void UIButton::Awake() {
    // A collider that is already there is left alone: it is neither fitted nor made to follow the
    // widget.
    if (gameObject().GetComponent<BoxCollider>())
        return;
    auto* collider = gameObject().AddComponent<BoxCollider>();
    if (auto* widget = gameObject().GetComponent<UIWidget>()) {
        FitCollider(*collider, *widget);
        // The callback stays in the widget's list, so it holds a Ref and checks it on each call
        // instead of keeping a raw pointer.
        widget->onSizeChanged.push_back([ref = Ref<BoxCollider>(collider)](UIWidget& w) {
            if (BoxCollider* c = ref.Get())
                FitCollider(*c, w);
        });
    }
}

void UIButton::OnDisable() {
    // Restores the look, then forgets both ids, so a release or click of the interrupted press has
    // no effect.
    ShowPressed(false);
    m_pressedBy = m_releasedBy = -1;
}

void UIButton::OnPointerDown(const PointerEvent& e) {
    // While one pointer holds the button, presses by others are ignored.
    if (!isEnabled || IsPressed())
        return;
    m_pressedBy = e.pointerId;
    m_releasedBy = -1;
    ShowPressed(true);
}

void UIButton::OnPointerEnter(const PointerEvent& e) {
    // The pointer that pressed it is back on it: show it pressed again.
    if (e.pointerId == m_pressedBy)
        ShowPressed(isEnabled);
}

void UIButton::OnPointerExit(const PointerEvent& e) {
    // Only the look changes; m_pressedBy is kept so that the press resumes if the pointer returns.
    if (e.pointerId == m_pressedBy)
        ShowPressed(false);
}

void UIButton::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId != m_pressedBy)
        return;
    ShowPressed(false);
    m_pressedBy = -1;
    m_releasedBy = e.pointerId;  // OnClick, when it comes, follows right after
}

void UIButton::OnClick(const PointerEvent& e) {
    const bool pressedHere = e.pointerId == m_releasedBy;
    // Used up before the handlers run, so one release gives at most one click.
    m_releasedBy = -1;
    if (!pressedHere || !isEnabled)
        return;
    // A handler may change the list (or destroy the button): walk a copy.
    const std::vector<std::function<void()>> handlers = onClick;
    for (const auto& fn : handlers)
        if (fn)
            fn();
}

void UIButton::ShowPressed(bool pressed) {
    // Showing the press twice would save the already scaled size as the rest scale, and the button
    // would not return to its real size.
    if (pressed == m_showingPressed)
        return;
    m_showingPressed = pressed;
    Transform& t = transform();
    if (pressed) {
        m_restScale = t.LocalScale();
        // m_scaled and m_tinted record what was really changed, so altering pressedScale or
        // tintWhenPressed during a press does not upset the restore.
        m_scaled = pressedScale != 1;
        if (m_scaled)
            t.SetLocalScale(m_restScale * pressedScale);
        if (tintWhenPressed)
            if (auto* widget = gameObject().GetComponent<UIWidget>()) {
                m_tinted = widget;
                m_restColor = widget->color;
                widget->color = m_restColor * pressedColor;
            }
        return;
    }
    if (m_scaled)
        t.SetLocalScale(m_restScale);
    m_scaled = false;
    if (UIWidget* widget = m_tinted.Get())
        widget->color = m_restColor;
    m_tinted.Reset();
}

}  // namespace engine
