/*
 * Converts a calendar date plus a UTC time of day into the stored time point; the default
 * constructor goes through the same path.
 */
#include "engine/platform/FakeClock.h"

namespace engine {

FakeClock::FakeClock() {
    Set(std::chrono::year{2024} / std::chrono::January / 1);
}

void FakeClock::Set(std::chrono::year_month_day date, std::chrono::seconds timeOfDayUtc) {
    m_utc = std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::sys_days{date} +
                                                                              timeOfDayUtc);
}

}  // namespace engine
