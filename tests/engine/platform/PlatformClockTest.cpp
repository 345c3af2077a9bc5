/*
 * Checks the calendar arithmetic of LocalTime and the clocks that supply Platform's time.
 * LocalTime::FromUtc works from an instant and an offset in seconds, so its cases do not depend on
 * the machine's zone. The other tests change process-wide state, either the platform clock or the
 * TZ variable, and put it back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FakeClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemClock.h"

namespace engine {
namespace {

namespace chr = std::chrono;
using chr::hours;
using chr::minutes;

// sys_days counts from 1970-01-01 UTC, so no local zone enters. The cast brings the sum to the
// system clock's own time point type.
chr::system_clock::time_point Utc(int y, unsigned m, unsigned d, chr::seconds timeOfDay = {}) {
    return chr::time_point_cast<chr::system_clock::duration>(
        chr::sys_days{chr::year{y} / chr::month{m} / chr::day{d}} + timeOfDay);
}

struct BreakdownCase {
    const char* what;
    chr::system_clock::time_point utc;
    int offset;
    // Month and day start at 1, yearDay at 0, and weekday at 0 for Sunday: 1 January 1970, a
    // Thursday, has weekday 4 and yearDay 0.
    int year, month, day, hour, minute, weekday, yearDay;
};

TEST(PlatformClock, LocalTimeBreaksDownAcrossDayMonthAndYearEdges) {
    // In the second row 23:30 plus nine hours is 08:30 on 1 March, and yearDay is 31 + 29 = 60
    // because of the leap day.
    const BreakdownCase cases[] = {
        {"epoch", Utc(1970, 1, 1), 0, 1970, 1, 1, 0, 0, 4, 0},
        {"east offset crosses into March of a leap year", Utc(2024, 2, 29, hours(23) + minutes(30)), 9 * 3600,
         2024, 3, 1, 8, 30, 5, 60},
        {"west offset falls back into the old year", Utc(2024, 1, 1, hours(2)), -5 * 3600, 2023, 12, 31, 21,
         0, 0, 364},
        {"half-hour zone", Utc(2023, 6, 15, hours(20) + minutes(45)), 5 * 3600 + 1800, 2023, 6, 16, 2, 15, 5,
         166},
        {"last day of a leap year", Utc(2024, 12, 31, hours(12)), 0, 2024, 12, 31, 12, 0, 2, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LocalTime t = LocalTime::FromUtc(c.utc, c.offset);
        EXPECT_EQ(t.utc, c.utc);
        EXPECT_EQ(t.utcOffsetSeconds, c.offset);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.weekday, c.weekday);
        EXPECT_EQ(t.yearDay, c.yearDay);
    }
}

TEST(PlatformClock, StartOfLocalDayIsLocalMidnightAsUtc) {
    // 08:30 on 1 March in UTC+9 began at 15:00 UTC on 29 February.
    const LocalTime t = LocalTime::FromUtc(Utc(2024, 2, 29, hours(23) + minutes(30)), 9 * 3600);
    EXPECT_EQ(t.StartOfDayUtc(), Utc(2024, 2, 29, hours(15)));
    const LocalTime west = LocalTime::FromUtc(Utc(2024, 1, 1, hours(2)), -5 * 3600);
    // Local time is 21:00 on 31 December, and that day began at 00:00 in UTC-5, which is 05:00
    // UTC.
    EXPECT_EQ(west.StartOfDayUtc(), Utc(2023, 12, 31, hours(5)));
}

class PlatformClockSwap : public ::testing::Test {
  protected:
    // Runs even after a failed assertion, so the fake clock cannot leak into later tests.
    void TearDown() override { Platform::Reset(); }
};

TEST_F(PlatformClockSwap, FakeClockDrivesPlatformTimeUntilReset) {
    auto fake = std::make_shared<FakeClock>();
    fake->Set(chr::year{2025} / chr::May / 10, hours(23));
    fake->SetUtcOffset(2 * 3600);
    Platform::SetClock(fake);

    EXPECT_EQ(Platform::UtcNow(), Utc(2025, 5, 10, hours(23)));
    EXPECT_EQ(Platform::LocalNow().day, 11);  // already the next day at UTC+2
    EXPECT_EQ(Platform::LocalNow().hour, 1);

    // Platform shares this clock object, so the change shows at once: 23:05 UTC on the 11th is
    // 01:05 on the 12th locally.
    fake->Advance(hours(24) + minutes(5));
    EXPECT_EQ(Platform::UtcNow(), Utc(2025, 5, 11, hours(23) + minutes(5)));
    EXPECT_EQ(Platform::LocalNow().day, 12);

    Platform::Reset();
    const auto gap = Platform::UtcNow() - chr::system_clock::now();
    EXPECT_LT(chr::abs(gap), chr::seconds(5)) << "back on the system clock";
}

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* tz) {
        // Copied into a string because the setenv below may invalidate the pointer from getenv.
        if (const char* old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again.
        tzset();
    }
    ~ScopedTimeZone() {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    // Empty when TZ was not set, which differs from being set to an empty string, so the
    // destructor then unsets it.
    std::optional<std::string> m_old;
};

// POSIX zone strings count hours west as positive, the reverse of utcOffsetSeconds: "ABC+3:30"
// gives -12600.
TEST(PlatformClock, SystemClockReportsTheZoneOffsetOfTheEnvironment) {
    // POSIX zone strings need no zone database: "XYZ-9" is nine hours east of UTC.
    for (const auto& [tz, offset] :
         {std::pair{"XYZ-9", 9 * 3600}, std::pair{"ABC+3:30", -(3 * 3600 + 1800)}}) {
        SCOPED_TRACE(tz);
        ScopedTimeZone zone(tz);
        const LocalTime now = SystemClock().LocalNow();
        EXPECT_EQ(now.utcOffsetSeconds, offset);
        EXPECT_LT(chr::abs(now.utc - chr::system_clock::now()), chr::seconds(5));
        // Computed from now.utc instead of a second clock reading, so an hour change in between
        // cannot break it.
        EXPECT_EQ(now.hour, LocalTime::FromUtc(now.utc, offset).hour);
    }
}

}  // namespace
}  // namespace engine
