#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

// The one stored form of a date-time: "yyyy-MM-dd HH:mm:ss", culture-free, UTC for instants and the
// device's wall clock for local readings. "yyyy-MM-dd" alone reads as midnight of that day.
class DateTimeText {
  public:
    static std::string Format(DateTime utc);
    static std::string Format(LocalDateTime local);

    // Empty for anything but a real calendar date and time of day in one of the two forms.
    static std::optional<DateTime> ParseUtc(std::string_view text);
    static std::optional<LocalDateTime> ParseLocal(std::string_view text);

    // As the stored keys are read: unreadable text gives the earliest date-time.
    static DateTime ParseUtcOrEarliest(std::string_view text);
    static LocalDateTime ParseLocalOrEarliest(std::string_view text);
};
