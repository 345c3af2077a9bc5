#pragma once

#include <cstdint>

namespace engine {

// Names one tween or sequence slot of one manager. A slot's generation changes when its tween is killed,
// so a stale reference resolves to nothing.
struct TweenRef {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never matches a slot
    uint32_t manager = 0;     // serial of the owning manager; 0 names none
    bool sequence = false;
    constexpr bool operator==(const TweenRef&) const = default;
};

}  // namespace engine
