#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/FakeClock.h"
#include "engine/platform/Platform.h"
#include "foundation/tables/TableDataManager.h"
#include "foundation/time/DateTimeText.h"
#include "foundation/time/FakeSntpServer.h"
#include "foundation/time/TimeManager.h"
#include "foundation/wallet/WalletFixture.h"

namespace timetest {

using namespace std::chrono_literals;
namespace chr = std::chrono;

// The wallet's scene plus a clock keeper, a fake device clock (local time 9 hours ahead of UTC, so
// local and UTC dates differ for part of each day), a recording notification service and the texts
// the clock keeper shows. The network stays off unless a test points the keeper at a FakeSntpServer.
class ClockFixture : public wallettest::WalletFixture {
  protected:
    static constexpr int kUtcOffset = 9 * 3600;

    ClockFixture() { ResetStatics(); }
    ~ClockFixture() override { ResetStatics(); }

    void SetUp() override {
        WalletFixture::SetUp();
        engine::Platform::SetClock(clock);
        engine::Platform::SetNotifications(notifications);
        TimeManager::OverrideTimeServer(TimeServerConfig{});  // no host: no query
        time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        ASSERT_EQ(TimeManager::Instance(), time);
        TableDataManager* tables = TableDataManager::Instance();
        tables->CurrentLanguage(TableDataManager::Language::EN);
        tables->m_LocalizingData = {Text(150, "Hot time!"), Text(151, "Free gifts now"),
                                    Text(152, "Hot-time gift"), Text(153, "Take it")};
    }

    static void ResetStatics() {
        TimeManager::ResetStatics();
        TableDataManager::ResetInstance();
        engine::Platform::Reset();
    }

    static LocalizingT Text(int id, const char* eng) {
        LocalizingT row;
        row.index = id;
        row.eng = eng;
        return row;
    }

    static chr::local_days LocalDay(int y, unsigned m, unsigned d) {
        return chr::local_days{chr::year{y} / chr::month{m} / chr::day{d}};
    }
    static DateTime UtcAt(int y, unsigned m, unsigned d, chr::seconds timeOfDay = {}) {
        return DateTime{chr::sys_days{chr::year{y} / chr::month{m} / chr::day{d}} + timeOfDay};
    }
    // Sets the device clock so that its local wall clock shows `local`.
    void SetLocal(LocalDateTime local) {
        clock->Set(chr::system_clock::time_point{local.time_since_epoch() - chr::seconds{kUtcOffset}});
    }
    void SetUtc(DateTime utc) { clock->Set(chr::time_point_cast<chr::system_clock::duration>(utc)); }

    // A clock keeper started against `server`, which gives `networkTime`.
    void InitWithNetwork(FakeSntpServer& server, DateTime networkTime) {
        server.SetTime(networkTime);
        server.SetScript({FakeSntpServer::Reply::Good});
        TimeManager::OverrideTimeServer(server.Config(2000));
        time->Init();
        ASSERT_TRUE(time->NetTime().has_value());
    }
    // A fresh run: the keeper reads everything it stored back.
    TimeManager* Restart() {
        scene.DestroyImmediate(&time->gameObject());
        time = scene.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
        return time;
    }

    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(chr::sys_days{chr::year{2024} / chr::January / 1}, kUtcOffset);
    std::shared_ptr<engine::DesktopNotifications> notifications =
        std::make_shared<engine::DesktopNotifications>();
    TimeManager* time = nullptr;
};

}  // namespace timetest
