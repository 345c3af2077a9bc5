/*
 * Keeps a small set of rows around the centre of the scroll view by shifting them in steps of the
 * whole set's length. No index is stored: a row's position alone decides which item it stands for,
 * so a row must be placed before its handler is called. Start offers the list's extent to the
 * scroll view and sorts; both sorts end in LayOut, which finishes with the same WrapContent pass
 * that LateUpdate repeats. Scroll finds and caches the view, while Horizontal and ContentBounds
 * only read that cache.
 */
#include "engine/ui/scroll/UIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/scroll/UIScrollView.h"

namespace engine {

// Any other movement, or a scroll view not yet found by Scroll, counts as vertical.
bool UIWrapContent::Horizontal() const {
    UIScrollView* sv = m_scroll.Get();
    return sv && sv->movement == UIScrollView::Movement::Horizontal;
}

// The search starts at the parent, and is repeated on later calls for as long as nothing was
// found.
UIScrollView* UIWrapContent::Scroll() {
    if (!m_scroll)
        if (GameObject* parent = gameObject().Parent())
            m_scroll = parent->GetComponentInParent<UIScrollView>();
    return m_scroll.Get();
}

std::vector<Transform*> UIWrapContent::Rows() const {
    return transform().Children();
}

// With itemSize 100, y = -300 gives -3, while 250 gives 2 and 350 gives 4 because halves round to
// even.
int UIWrapContent::RealIndexOf(const Transform& row) const {
    if (itemSize <= 0)
        return 0;
    const Vec3 p = row.LocalPosition();
    // Halves go to the even neighbour, like every other rounding in the game.
    return static_cast<int>(std::nearbyint((Horizontal() ? p.x : p.y) / static_cast<float>(itemSize)));
}

void UIWrapContent::UpdateItem(Transform& row, int wrapIndex) {
    if (onInitializeItem)
        onInitializeItem(&row.gameObject(), wrapIndex, RealIndexOf(row));
}

void UIWrapContent::LayOut(std::vector<Transform*> rows) {
    const bool horizontal = Horizontal();
    for (size_t i = 0; i < rows.size(); ++i) {
        Transform* t = rows[i];
        const float a = static_cast<float>(i) * static_cast<float>(itemSize);
        const float z = t->LocalPosition().z;
        t->SetLocalPosition(horizontal ? Vec3{a, 0, z} : Vec3{0, -a, z});
        // WrapContent numbers rows by child order, so matching it here keeps each row's wrapIndex
        // the same in later calls.
        t->SetSiblingIndex(static_cast<int>(i));
    }
    // A second loop, so that handlers run with every row already in place. The wrap pass below may
    // call the handler again for rows it shifts.
    for (size_t i = 0; i < rows.size(); ++i)
        UpdateItem(*rows[i], static_cast<int>(i));
    WrapContent();
}

void UIWrapContent::SortBasedOnScrollMovement() {
    // Fills the cache that Horizontal reads; without it a first sort could take the wrong axis.
    Scroll();
    std::vector<Transform*> rows = Rows();
    const bool horizontal = Horizontal();
    // In list order: left to right, or top to bottom.
    std::stable_sort(rows.begin(), rows.end(), [horizontal](const Transform* a, const Transform* b) {
        return horizontal ? a->LocalPosition().x < b->LocalPosition().x
                          : a->LocalPosition().y > b->LocalPosition().y;
    });
    LayOut(std::move(rows));
}

void UIWrapContent::SortAlphabetically() {
    Scroll();
    std::vector<Transform*> rows = Rows();
    std::stable_sort(rows.begin(), rows.end(), [](const Transform* a, const Transform* b) {
        return a->gameObject().Name() < b->gameObject().Name();
    });
    LayOut(std::move(rows));
}

bool UIWrapContent::WrapContent() {
    UIScrollView* sv = Scroll();
    UIPanel* panel = sv ? sv->Panel() : nullptr;
    const std::vector<Transform*> rows = Rows();
    if (!panel || rows.empty() || itemSize <= 0)
        return false;
    const bool horizontal = Horizontal();
    // The view in this object's local units, along the list.
    const Transform& pt = panel->transform();
    const Rect& clip = panel->clipRect;
    // Both corners are converted and then ordered by min and max, since a flipped transform can
    // swap them.
    const Vec3 lo = transform().InverseTransformPoint(pt.TransformPoint({clip.x, clip.y, 0}));
    const Vec3 hi =
        transform().InverseTransformPoint(pt.TransformPoint({clip.x + clip.width, clip.y + clip.height, 0}));
    const float viewMin = horizontal ? std::min(lo.x, hi.x) : std::min(lo.y, hi.y);
    const float viewMax = horizontal ? std::max(lo.x, hi.x) : std::max(lo.y, hi.y);
    const float center = (viewMin + viewMax) * 0.5f;
    const float size = static_cast<float>(itemSize);
    const float span = size * static_cast<float>(rows.size());
    // Five rows of 100 span 500, so a row may lie up to 250 from the centre. With the centre at
    // 100, a row at 400 is 300 away and moves to -100, going from index 4 to -1. A shifted row
    // lands within the opposite limit, so it does not bounce back.
    const float extents = span * 0.5f;
    // Tests the destination, not the current place: with a range of -9..0 and five rows, a row at
    // -7 stays put because -12 is outside.
    const auto inRange = [this, size](float a) {
        const int index = static_cast<int>(std::nearbyint(a / size));
        return !Bounded() || (index >= minIndex && index <= maxIndex);
    };
    bool anyMoved = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        Transform& row = *rows[i];
        Vec3 p = row.LocalPosition();
        float& a = horizontal ? p.x : p.y;
        bool moved = false;
        // A long jump (a spring across the map) may need several turns of the whole set.
        while (a - center < -extents && inRange(a + span)) {
            a += span;
            moved = true;
        }
        while (a - center > extents && inRange(a - span)) {
            a -= span;
            moved = true;
        }
        if (moved) {
            // Stored before UpdateItem, which reads the index back from the transform. The handler
            // runs once even after several turns.
            row.SetLocalPosition(p);
            UpdateItem(row, static_cast<int>(i));
            anyMoved = true;
        }
        if (cullContent) {
            // A row reaches half an itemSize to each side of its position; one that merely touches
            // the view's edge counts as hidden.
            const bool visible = a + size * 0.5f > viewMin && a - size * 0.5f < viewMax;
            if (row.gameObject().ActiveSelf() != visible)
                row.gameObject().SetActive(visible);
        }
    }
    return anyMoved;
}

bool UIWrapContent::ContentBounds(Rect& out) {
    UIScrollView* sv = m_scroll.Get();
    UIPanel* panel = sv ? sv->Panel() : nullptr;
    if (!Bounded() || !panel || itemSize <= 0)
        return false;
    const bool horizontal = Horizontal();
    // Positions are row centres, so half a row is added at both ends: indices 0..9 at itemSize 100
    // cover -50 to 950.
    const float half = static_cast<float>(itemSize) * 0.5f;
    const float first = static_cast<float>(minIndex) * static_cast<float>(itemSize) - half;
    const float last = static_cast<float>(maxIndex) * static_cast<float>(itemSize) + half;
    const Transform& pt = panel->transform();
    const Vec3 a = pt.InverseTransformPoint(
        transform().TransformPoint(horizontal ? Vec3{first, 0, 0} : Vec3{0, first, 0}));
    const Vec3 b = pt.InverseTransformPoint(
        transform().TransformPoint(horizontal ? Vec3{last, 0, 0} : Vec3{0, last, 0}));
    // Across the list the content is as wide as the view, so only the list's own axis restricts.
    const Rect& view = panel->clipRect;
    if (horizontal)
        out = {std::min(a.x, b.x), view.y, std::abs(b.x - a.x), view.height};
    else
        out = {view.x, std::min(a.y, b.y), view.width, std::abs(b.y - a.y)};
    return true;
}

void UIWrapContent::Start() {
    // A provider that is already set is kept. The lambda holds a Ref and reports no bounds once
    // that comes back empty.
    if (UIScrollView* sv = Scroll(); sv && !sv->boundsProvider)
        sv->boundsProvider = [self = Ref<UIWrapContent>(this)](Rect& out) {
            UIWrapContent* w = self.Get();
            return w && w->ContentBounds(out);
        };
    SortBasedOnScrollMovement();
}

void UIWrapContent::LateUpdate() {
    WrapContent();
}

}  // namespace engine
