/*
 * Converts between UTC time points and local calendar fields using a fixed offset in seconds,
 * without any time zone lookup.
 */
#include "engine/platform/LocalTime.h"

namespace engine {

namespace chr = std::chrono;

LocalTime LocalTime::FromUtc(chr::system_clock::time_point utc, int utcOffsetSeconds) {
    // Shifting before the split gives local fields: 23:30 UTC on 31 December with an offset of
    // 3600 becomes 00:30 on 1 January. Flooring also rounds times before 1970 downwards.
    const auto local = chr::floor<chr::seconds>(utc) + chr::seconds(utcOffsetSeconds);
    const auto dayStart = chr::floor<chr::days>(local);
    const chr::year_month_day ymd{dayStart};
    const chr::hh_mm_ss<chr::seconds> clock{local - dayStart};
    LocalTime t;
    t.utc = utc;
    t.utcOffsetSeconds = utcOffsetSeconds;
    t.year = static_cast<int>(ymd.year());
    t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.hour = static_cast<int>(clock.hours().count());
    t.minute = static_cast<int>(clock.minutes().count());
    t.second = static_cast<int>(clock.seconds().count());
    // Sunday is 0 and Saturday 6; yearDay below is 0 on 1 January.
    t.weekday = static_cast<int>(chr::weekday{dayStart}.c_encoding());
    t.yearDay = static_cast<int>((dayStart - chr::sys_days{ymd.year() / chr::January / 1}).count());
    return t;
}

// Local midnight as UTC: with an offset of 3600 it is 23:00 on the previous UTC day.
chr::system_clock::time_point LocalTime::StartOfDayUtc() const {
    const chr::sys_days localDay{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                                 chr::day{static_cast<unsigned>(day)}};
    return chr::time_point_cast<chr::system_clock::duration>(localDay - chr::seconds(utcOffsetSeconds));
}

}  // namespace engine
