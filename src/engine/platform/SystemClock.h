#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// The device's clock and time zone.
class SystemClock final : public Clock {
  public:
    std::chrono::system_clock::time_point UtcNow() const override;
    LocalTime LocalNow() const override;
};

}  // namespace engine
