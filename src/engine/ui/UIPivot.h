#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {

// Where a widget's origin sits on its rect.
enum class UIPivot : uint8_t { Center, TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the rect, from its lower-left corner.
constexpr Vec2 PivotFraction(UIPivot p) {
    // In enum order.
    constexpr Vec2 kFractions[] = {{0.5f, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f},
                                   {1, 0.5f},    {0, 0}, {0.5f, 0}, {1, 0}};
    const auto i = static_cast<size_t>(p);
    return i < std::size(kFractions) ? kFractions[i] : Vec2{0.5f, 0.5f};
}

}  // namespace engine
