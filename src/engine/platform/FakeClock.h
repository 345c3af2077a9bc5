#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// A clock that only moves when told to. Starts at 2024-01-01 00:00:00 UTC with a zero offset.
class FakeClock final : public Clock {
  public:
    FakeClock();
    explicit FakeClock(std::chrono::system_clock::time_point utc, int utcOffsetSeconds = 0)
        : m_utc(utc), m_offset(utcOffsetSeconds) {}

    std::chrono::system_clock::time_point UtcNow() const override { return m_utc; }
    LocalTime LocalNow() const override { return LocalTime::FromUtc(m_utc, m_offset); }

    void Set(std::chrono::system_clock::time_point utc) { m_utc = utc; }
    // e.g. Set(2024y / March / 5, 9h + 30min)
    void Set(std::chrono::year_month_day date, std::chrono::seconds timeOfDayUtc = {});
    void SetUtcOffset(int seconds) { m_offset = seconds; }
    void Advance(std::chrono::system_clock::duration by) { m_utc += by; }

  private:
    std::chrono::system_clock::time_point m_utc;
    int m_offset = 0;
};

}  // namespace engine
