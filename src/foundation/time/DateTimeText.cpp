/*
 * Converts date-times to and from fixed-width text by way of a count of seconds since 1970. The
 * UTC and local functions differ only in the type they wrap around that count; no time-zone
 * conversion takes place. Parsing checks the shape first, then the calendar, and the OrEarliest
 * variants replace a failure with the earliest date-time.
 */
#include "foundation/time/DateTimeText.h"

#include <cstdio>

namespace chr = std::chrono;

namespace {

// Both kinds count seconds from 1970-01-01 00:00:00 of their own calendar, so one pair of routines serves.
std::string FormatSeconds(chr::seconds sinceEpoch) {
    const chr::sys_seconds t{sinceEpoch};
    // Flooring keeps the time of day non-negative before 1970: -1 second falls on 1969-12-31 with
    // 23:59:59 left over, where truncation would pick 1970-01-01 and leave -1 second.
    const auto day = chr::floor<chr::days>(t);
    const chr::year_month_day ymd{day};
    const chr::hh_mm_ss<chr::seconds> clock{t - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

// Reads `count` decimal digits at `pos`; no sign, no spaces.
bool ReadDigits(std::string_view text, size_t pos, size_t count, int& value) {
    if (pos + count > text.size())
        return false;
    value = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

std::optional<chr::seconds> ParseSeconds(std::string_view text) {
    // Only these two lengths pass, which also keeps the fixed positions read below inside the
    // text.
    if (text.size() != 10 && text.size() != 19)
        return std::nullopt;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ReadDigits(text, 0, 4, y) || text[4] != '-' || !ReadDigits(text, 5, 2, mo) || text[7] != '-' ||
        !ReadDigits(text, 8, 2, d))
        return std::nullopt;
    if (text.size() == 19 && (text[10] != ' ' || !ReadDigits(text, 11, 2, h) || text[13] != ':' ||
                              !ReadDigits(text, 14, 2, mi) || text[16] != ':' || !ReadDigits(text, 17, 2, s)))
        return std::nullopt;
    const chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(mo)},
                                  chr::day{static_cast<unsigned>(d)}};
    // ok() applies month lengths and leap years, so 2023-02-29 fails and 2024-02-29 passes. Year 0
    // is a valid chrono year, so it needs its own test to keep results from falling before the
    // earliest date-time.
    if (y < 1 || !ymd.ok() || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return chr::sys_days{ymd}.time_since_epoch() + chr::hours{h} + chr::minutes{mi} + chr::seconds{s};
}

}  // namespace

std::string DateTimeText::Format(DateTime utc) {
    // Milliseconds are dropped towards the past, so an instant formatted and parsed again can come
    // back up to 999 ms earlier.
    return FormatSeconds(chr::floor<chr::seconds>(utc).time_since_epoch());
}

std::string DateTimeText::Format(LocalDateTime local) {
    return FormatSeconds(local.time_since_epoch());
}

std::optional<DateTime> DateTimeText::ParseUtc(std::string_view text) {
    const auto seconds = ParseSeconds(text);
    if (!seconds)
        return std::nullopt;
    return DateTime{chr::duration_cast<chr::milliseconds>(*seconds)};
}

std::optional<LocalDateTime> DateTimeText::ParseLocal(std::string_view text) {
    const auto seconds = ParseSeconds(text);
    if (!seconds)
        return std::nullopt;
    return LocalDateTime{*seconds};
}

DateTime DateTimeText::ParseUtcOrEarliest(std::string_view text) {
    // A stored 0001-01-01 gives the same result as unreadable text; callers that must tell them
    // apart need ParseUtc.
    return ParseUtc(text).value_or(kEarliestDateTime);
}

LocalDateTime DateTimeText::ParseLocalOrEarliest(std::string_view text) {
    return ParseLocal(text).value_or(kEarliestLocalDateTime);
}
