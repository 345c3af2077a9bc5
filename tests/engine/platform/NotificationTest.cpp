/*
 * Checks the desktop notification service as a store of channels and scheduled requests. A request
 * is keyed by its id and must name a channel that was created earlier, and a refused request
 * leaves the store as it was. The fixture creates one channel up front and captures the log to
 * count refusals. The last test reaches the service through Platform, where it can be swapped and
 * reset.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/storage/LogCapture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Request = Notifications::Request;

class NotificationTest : public ::testing::Test {
  protected:
    // Make always names this channel, so without it Schedule would refuse those requests.
    void SetUp() override { ASSERT_TRUE(service.CreateChannel({"daily", "Daily reminders"})); }
    // The id also sets title and time: id 2 gives "Title 2", due two hours after t0.
    Request Make(int id, std::chrono::seconds repeat = 0s) {
        return Request{id,    "daily", "Title " + std::to_string(id), "Text", t0 + std::chrono::hours(id),
                       repeat};
    }
    DesktopNotifications service;
    // A fixed instant, 1000 hours after the clock's epoch, keeps the fire times equal on every
    // run.
    const std::chrono::system_clock::time_point t0 = std::chrono::system_clock::time_point{} + 1000h;
    enginetest::LogCapture log{LogLevel::Info};
    // Must stay below log, because members are initialised in the order they are declared.
    const std::vector<std::string>& logged = log.errors();
};

TEST_F(NotificationTest, ScheduledRequestsAreKeptAndSameIdReplaces) {
    ASSERT_TRUE(service.Schedule(Make(1)));
    ASSERT_TRUE(service.Schedule(Make(2, 24h)));
    Request again = Make(1);
    again.title = "Changed";
    again.fireAt = t0 + 48h;
    ASSERT_TRUE(service.Schedule(again));

    // Three calls leave two entries, since the second request with id 1 took the place of the
    // first.
    ASSERT_EQ(service.Scheduled().size(), 2u);
    ASSERT_NE(service.Find(1), nullptr);
    EXPECT_EQ(service.Find(1)->title, "Changed");
    EXPECT_EQ(service.Find(1)->fireAt, t0 + 48h);
    ASSERT_NE(service.Find(2), nullptr);
    EXPECT_EQ(service.Find(2)->repeatInterval, 24h);
    EXPECT_EQ(service.Find(2)->channelId, "daily");
}

TEST_F(NotificationTest, CancelRemovesOneAndCancelAllRemovesEvery) {
    for (int id : {1, 2, 3})
        ASSERT_TRUE(service.Schedule(Make(id)));
    service.Cancel(2);
    service.Cancel(99);  // unknown: nothing happens
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Find(2), nullptr);
    EXPECT_NE(service.Find(1), nullptr);
    EXPECT_NE(service.Find(3), nullptr);
    service.CancelAll();
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_EQ(service.Channels().size(), 1u) << "channels outlive their notifications";
}

TEST_F(NotificationTest, BadRequestsAreRefusedAndChangeNothing) {
    ASSERT_TRUE(service.Schedule(Make(1)));
    // The bad requests reuse id 1, which is already scheduled, so a refusal that removed or
    // overwrote the old entry would show in the checks after the loop.
    Request unknownChannel = Make(1);
    unknownChannel.channelId = "nope";
    Request empty = Make(1);
    empty.title.clear();
    empty.text.clear();
    Request negative = Make(1, -1s);
    for (const Request& bad : {unknownChannel, empty, negative}) {
        // Cleared per request so that the count below belongs to this refusal alone.
        log.Clear();
        EXPECT_FALSE(service.Schedule(bad));
        EXPECT_EQ(logged.size(), 1u);
    }
    ASSERT_EQ(service.Scheduled().size(), 1u);
    EXPECT_EQ(service.Find(1)->title, "Title 1") << "a refused request does not replace the scheduled one";
    EXPECT_FALSE(service.CreateChannel({"", "No id"}));
}

TEST_F(NotificationTest, CreatingAChannelAgainRenamesIt) {
    // The fixture has already created "daily". The second call succeeds and changes the name in
    // place instead of adding a channel.
    ASSERT_TRUE(service.CreateChannel({"daily", "Reminders"}));
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].name, "Reminders");
}

TEST(NotificationPlatform, PlatformServiceCanBeReplacedAndReset) {
    auto mine = std::make_shared<DesktopNotifications>();
    Platform::SetNotifications(mine);
    Notifications& service = Platform::LocalNotifications();
    EXPECT_EQ(&service, mine.get());
    ASSERT_TRUE(service.CreateChannel({"c", "C"}));
    ASSERT_TRUE(service.Schedule({7, "c", "t", "x", std::chrono::system_clock::now(), {}}));
    EXPECT_EQ(mine->Scheduled().size(), 1u);

    // The service is shared by the whole process, so it must not stay installed for later tests.
    Platform::Reset();
    // mine still keeps the old service alive, so a new one cannot happen to reuse its address.
    EXPECT_NE(&Platform::LocalNotifications(), mine.get());
    EXPECT_FALSE(Platform::LocalNotifications().Schedule({7, "c", "t", "x", {}, {}}))
        << "a fresh service knows no channels";
}

}  // namespace
}  // namespace engine
