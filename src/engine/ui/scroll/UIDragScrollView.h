#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class UIScrollView;

// Passes the presses and drags that land on its object's collider to a scroll view (by default the
// nearest one above it), so the buttons of a list scroll it when dragged.
class UIDragScrollView : public Component {
  public:
    Ref<UIScrollView> scrollView;  // empty: found above this object when first needed

    // The scroll view it feeds, null when none or not active.
    UIScrollView* Target();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
};

}  // namespace engine
