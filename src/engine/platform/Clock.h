#pragma once

#include <chrono>

#include "engine/platform/LocalTime.h"

namespace engine {

// Source of wall-clock time (daily rewards, timers that run while the game is closed). Tests swap in a
// FakeClock through Platform::SetClock.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

}  // namespace engine
