#include "engine/platform/SystemClock.h"

#include <ctime>

namespace engine {

std::chrono::system_clock::time_point SystemClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

LocalTime SystemClock::LocalNow() const {
    const auto now = UtcNow();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The zone's offset (with daylight saving) at this instant; the breakdown itself is ours.
    if (!localtime_r(&seconds, &local))
        return LocalTime::FromUtc(now, 0);
    return LocalTime::FromUtc(now, static_cast<int>(local.tm_gmtoff));
}

}  // namespace engine
