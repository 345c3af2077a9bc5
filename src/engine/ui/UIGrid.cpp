/*
 * Arranges child transforms in a grid of equal cells. GetChildList filters and sorts the children,
 * and Reposition turns each one's index into a column and row, writes its local position and then
 * calls the handlers. This happens at Start, and again in Update when repositionNow is set.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    for (Transform* child : transform().Children())
        if (!hideInactive || child->gameObject().ActiveSelf())
            list.push_back(child);
    const auto byName = [](const Transform* a, const Transform* b) {
        return a->gameObject().Name() < b->gameObject().Name();
    };
    // Left to right; at equal x the higher child comes first.
    const auto byX = [](const Transform* a, const Transform* b) {
        const Vec3 pa = a->LocalPosition(), pb = b->LocalPosition();
        return pa.x != pb.x ? pa.x < pb.x : pa.y > pb.y;
    };
    // Top to bottom, as y grows upwards; at equal y the child further left comes first.
    const auto byY = [](const Transform* a, const Transform* b) {
        const Vec3 pa = a->LocalPosition(), pb = b->LocalPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    };
    // Stable, so equal keys keep their sibling order.
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(), byName);
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), byX);
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), byY);
            break;
        case Sorting::Custom:
            // compare must return false for equal items, as std::stable_sort needs a strict
            // ordering. When it is unset the sibling order stands.
            if (compare)
                std::stable_sort(list.begin(), list.end(),
                                 [this](const Transform* a, const Transform* b) { return compare(*a, *b); });
            break;
    }
    return list;
}

void UIGrid::Reposition() {
    // Cleared first, so a handler that sets it again gets another pass at the next Update.
    repositionNow = false;
    const std::vector<Transform*> list = GetChildList();
    const int count = static_cast<int>(list.size());
    // Without a limit all children share one line. The minimum of 1 keeps the divisions below
    // defined for an empty grid.
    const int perLine = maxPerLine > 0 ? maxPerLine : std::max(count, 1);
    // Cells along and across the lines.
    const int along = std::min(count, perLine);
    // Rounds up: 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
    const int across = count == 0 ? 0 : (count + perLine - 1) / perLine;
    const bool horizontal = arrangement == Arrangement::Horizontal;
    const int cols = horizontal ? along : across;
    const int rows = horizontal ? across : along;
    // Distance from the first cell's centre to the last one's, then the pivot's share of it.
    const Vec2 span{std::max(cols - 1, 0) * cellWidth, std::max(rows - 1, 0) * cellHeight};
    const Vec2 f = PivotFraction(pivot);
    // Three columns 100 wide span 200, so a fraction of 0.5 starts at -100 and the cells sit at
    // -100, 0 and 100. Rows run downwards from the top while f.y counts from the bottom, hence 1 -
    // f.y.
    const Vec2 offset{-span.x * f.x, span.y * (1 - f.y)};
    for (int i = 0; i < count; ++i) {
        const int line = i / perLine, slot = i % perLine;
        const int col = horizontal ? slot : line;
        const int row = horizontal ? line : slot;
        Transform* t = list[static_cast<size_t>(i)];
        // z is carried over, so the layout moves children only in x and y.
        const float z = t->LocalPosition().z;
        t->SetLocalPosition({offset.x + col * cellWidth, offset.y - row * cellHeight, z});
    }
    // A copy is walked, so a handler may change onReposition during the loop.
    const std::vector<std::function<void()>> handlers = onReposition;
    for (const auto& fn : handlers)
        if (fn)
            fn();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (repositionNow)
        Reposition();
}

}  // namespace engine
