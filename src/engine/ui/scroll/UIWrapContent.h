#pragma once

#include <functional>
#include <vector>
#include "engine/core/Math.h"

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class Transform;
class UIScrollView;

// Recycles a fixed set of rows (its object's children) for a long list inside a UIScrollView: a row
// that leaves the view on one side is moved by the whole set's length to the other side and handed to
// onInitializeItem with its new index. The list runs along the scroll view's movement (x when
// Horizontal, else y); a row at local position p along it stands for the real index round(p /
// itemSize), so vertical lists count up the screen (rows below the first are negative) and horizontal
// ones to the right. With minIndex < maxIndex rows never move past that range and the scroll view is
// bounded to it; with minIndex == maxIndex the list is endless.
class UIWrapContent : public Component {
  public:
    using InitializeItem = std::function<void(GameObject* row, int wrapIndex, int realIndex)>;

    int itemSize = 100;  // distance between rows, local units
    int minIndex = 0;
    int maxIndex = 0;
    bool cullContent = false;  // hide rows entirely outside the view
    // Called for a row whenever it stands for a new real index (and for every row on a sort).
    InitializeItem onInitializeItem;

    // Lays the rows out again from the origin in the order of their current positions (or names).
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    // Moves the rows that have left the view to the far side; true when any row moved.
    bool WrapContent();
    // The real index a row stands for.
    int RealIndexOf(const Transform& row) const;

    void Start() override;
    void LateUpdate() override;
    // The rows' extent in the scroll panel's space (what the scroll view keeps inside the view by
    // default); false while the list is unbounded or has no panel.
    bool ContentBounds(Rect& out);

  private:
    bool Horizontal() const;
    bool Bounded() const { return minIndex < maxIndex; }
    std::vector<Transform*> Rows() const;
    UIScrollView* Scroll();
    void LayOut(std::vector<Transform*> rows);
    void UpdateItem(Transform& row, int wrapIndex);

    Ref<UIScrollView> m_scroll;
};

}  // namespace engine
