#pragma once

#include <chrono>

namespace engine {

// Wall-clock time as the player's device shows it: the UTC instant, the zone offset in force at that
// instant and the broken-down local date and time.
struct LocalTime {
    std::chrono::system_clock::time_point utc;
    int utcOffsetSeconds = 0;  // local minus UTC (east of Greenwich is positive)
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 4;  // 0 = Sunday .. 6 = Saturday
    int yearDay = 0;  // 0..365

    // Breaks down `utc` shifted by the offset; the same result whatever zone the process runs in.
    static LocalTime FromUtc(std::chrono::system_clock::time_point utc, int utcOffsetSeconds);
    // The local midnight that starts this day, as a UTC instant.
    std::chrono::system_clock::time_point StartOfDayUtc() const;
};

}  // namespace engine
