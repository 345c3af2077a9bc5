#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UIPivot.h"

namespace engine {

class Transform;

// Lays the children of its object out in cells of cellWidth x cellHeight local units, filling lines of
// up to maxPerLine cells (0: one endless line). The first cell is at the origin unless `pivot` moves
// the block: TopLeft keeps the first cell on the origin, Center centres the whole block on it.
class UIGrid : public Component {
  public:
    enum class Arrangement : uint8_t {
        Horizontal,  // lines run left to right, then down
        Vertical,    // lines run top to bottom, then right
    };
    enum class Sorting : uint8_t {
        None,        // sibling order
        Alphabetic,  // by object name (byte order)
        Horizontal,  // by current local x, then y descending
        Vertical,    // by current local y descending, then x
        Custom,      // by `compare`
    };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    UIPivot pivot = UIPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;  // inactive children take no cell
    // Set to lay the children out at the next Update (the flag clears itself).
    bool repositionNow = false;
    // Strict weak order for Sorting::Custom.
    std::function<bool(const Transform&, const Transform&)> compare;
    // Called after every layout.
    std::vector<std::function<void()>> onReposition;

    // Lays the children out at once.
    void Reposition();
    // The children that take a cell, in layout order.
    std::vector<Transform*> GetChildList() const;

    void Start() override;
    void Update() override;
};

}  // namespace engine
