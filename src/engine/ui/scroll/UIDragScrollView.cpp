/*
 * Forwards pointer events from its object to a scroll view, which does the scrolling itself.
 */
#include "engine/ui/scroll/UIDragScrollView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/scroll/UIScrollView.h"

namespace engine {

UIScrollView* UIDragScrollView::Target() {
    // The search starts at the parent, so a scroll view on this very object is not picked. The
    // result is stored and kept even if the object later moves under another list.
    if (!scrollView)
        if (GameObject* parent = gameObject().Parent())
            scrollView = parent->GetComponentInParent<UIScrollView>();
    UIScrollView* sv = scrollView.Get();
    return sv && sv->IsActiveAndEnabled() ? sv : nullptr;
}

void UIDragScrollView::OnPointerDown(const PointerEvent& e) {
    if (UIScrollView* sv = Target())
        sv->Press(e);
}

void UIDragScrollView::OnPointerDrag(const PointerEvent& e) {
    if (UIScrollView* sv = Target())
        sv->Drag(e);
}

void UIDragScrollView::OnPointerUp(const PointerEvent& e) {
    if (UIScrollView* sv = Target())
        sv->Release(e);
}

}  // namespace engine
