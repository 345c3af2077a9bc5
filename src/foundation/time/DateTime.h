#pragma once

#include <chrono>

// The two kinds of date-time the clocks keep. Millisecond and second counts cover year 1 (the earliest
// date-time a bad stored value reads as); the standard clock's nanoseconds would overflow there.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;  // a UTC instant
using LocalDateTime = std::chrono::local_seconds;                   // a wall-clock reading of the device

// 0001-01-01 00:00:00, what unreadable stored times read as.
inline constexpr std::chrono::sys_days kEarliestDay{std::chrono::year{1} / std::chrono::January / 1};
inline constexpr DateTime kEarliestDateTime{kEarliestDay};
inline constexpr LocalDateTime kEarliestLocalDateTime{
    std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1}};
