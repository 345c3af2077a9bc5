/*
 * Checks the path from raw bytes and text to a usable network time: date texts, 64-bit time
 * stamps, request and reply packets, a whole query, and the settings that name the server. The
 * packet tests call the client's functions directly, while the query tests start a local server,
 * script it and then ask it. The settings tests mount text under the path that Load reads and
 * unmount it at the end, because mounted resources are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/resource/Resources.h"
#include "engine/storage/ScratchDir.h"
#include "foundation/time/DateTimeText.h"
#include "foundation/time/FakeSntpServer.h"
#include "foundation/time/SntpClient.h"
#include "foundation/time/TimeServerConfig.h"

// Every datagram in these tests goes to 127.0.0.1 only.
namespace timetest {
namespace {

using namespace std::chrono_literals;
namespace chr = std::chrono;
using Reply = FakeSntpServer::Reply;

// value() throws on text that does not parse, so a mistyped date fails the test instead of giving
// a wrong expected time.
DateTime Utc(const char* text) {
    return DateTimeText::ParseUtc(text).value();
}

TEST(TimeManagerDateText, RoundTripsBothKindsInTheOneFixedForm) {
    // Includes the first and last dates of the four-digit form and a leap day.
    for (const char* text : {"2024-03-05 09:07:03", "0001-01-01 00:00:00", "1999-12-31 23:59:59",
                             "2024-02-29 12:00:00", "9999-12-31 23:59:59"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(DateTimeText::Format(DateTimeText::ParseUtc(text).value()), text);
        EXPECT_EQ(DateTimeText::Format(DateTimeText::ParseLocal(text).value()), text);
    }
    EXPECT_EQ(DateTimeText::Format(kEarliestDateTime), "0001-01-01 00:00:00");
    // Seconds are what is kept: the milliseconds of an instant are dropped, not rounded.
    EXPECT_EQ(DateTimeText::Format(Utc("2024-03-05 09:07:03") + 999ms), "2024-03-05 09:07:03");
    // A date without a time of day means midnight.
    EXPECT_EQ(DateTimeText::ParseUtc("2024-03-05"), Utc("2024-03-05 00:00:00"));
}

TEST(TimeManagerDateText, AnythingButARealDateReadsAsTheEarliest) {
    // The texts cover days that do not exist (29 February 2023), values one past their range (hour
    // 24, second 60), the year 0, fields of the wrong width, and stray characters before, inside
    // or after the date. Each must be refused whole rather than read in part or rolled over into
    // the next day.
    for (const char* text :
         {"", "garbage", "2024-02-30 00:00:00", "2023-02-29", "2024-13-01 00:00:00", "2024-00-10",
          "2024-01-01 24:00:00", "2024-01-01 23:60:00", "2024-01-01 23:59:60", "0000-01-01 00:00:00",
          "24-01-01", "2024-1-01", "2024-01-01T00:00:00", " 2024-01-01", "2024-01-01 00:00:00Z",
          "3/5/2024 9:07:03 AM", "+024-01-01", "2024-01-01 0a:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTimeText::ParseUtc(text).has_value());
        EXPECT_EQ(DateTimeText::ParseUtcOrEarliest(text), kEarliestDateTime);
        EXPECT_EQ(DateTimeText::ParseLocalOrEarliest(text), kEarliestLocalDateTime);
    }
}

TEST(Sntp, TimestampsConvertAcrossTheEras) {
    // The upper 32 bits of a stamp are seconds since 1900, the lower 32 a fraction of a second.
    struct Case {
        uint64_t stamp;
        const char* utc;
        int extraMs;
    };
    // 3913056000 - 2208988800 = 1704067200, the Unix time of 2024-01-01. The fraction 0x80000000
    // is half of 2^32, so 500 ms; 0x40000000 is a quarter, 250 ms. In the last row 100 seconds are
    // added to 06:28:16, which gives 06:29:56.
    const Case cases[] = {
        {uint64_t{3913056000} << 32, "2024-01-01 00:00:00", 0},
        {uint64_t{3913056000} << 32 | 0x80000000u, "2024-01-01 00:00:00", 500},
        {uint64_t{2208988800} << 32, "1970-01-01 00:00:00", 0},
        {uint64_t{0xFFFFFFFF} << 32, "2036-02-07 06:28:15", 0},
        // Seconds with the top bit clear are the era that began 2036-02-07 06:28:16.
        {uint64_t{0} << 32, "2036-02-07 06:28:16", 0},
        {uint64_t{100} << 32 | 0x40000000u, "2036-02-07 06:29:56", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc);
        const DateTime expected = Utc(c.utc) + chr::milliseconds{c.extraMs};
        EXPECT_EQ(SntpClient::FromNtpTimestamp(c.stamp), expected);
        // The way there and back must return the same millisecond, also past the 2036 wrap, where
        // the seconds start again from 0.
        EXPECT_EQ(SntpClient::FromNtpTimestamp(SntpClient::ToNtpTimestamp(expected)), expected);
    }
}

TEST(Sntp, RequestIsAVersion3ClientPacketCarryingItsTransmitTime) {
    const SntpClient::Packet request = SntpClient::BuildRequest(0x0102030405060708u);
    EXPECT_EQ(request.size(), 48u);
    // Leap 0, version 3, mode 3: 3 << 3 | 3 = 0x1B.
    EXPECT_EQ(request[0], 0x1B);
    for (size_t i = 1; i < 40; ++i)
        EXPECT_EQ(request[i], 0) << i;
    // The stamp goes out highest byte first. A server copies these eight bytes into its answer,
    // which is how the client knows its own request again.
    EXPECT_EQ(std::vector<uint8_t>(request.begin() + 40, request.end()),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Sntp, OnlyARealServerAnswerToOurRequestIsRead) {
    const auto request = SntpClient::BuildRequest(SntpClient::ToNtpTimestamp(Utc("2024-05-01 00:00:00")));
    // Years away from the request's time, so the test would notice if the originate stamp were
    // read instead of the transmit stamp.
    const DateTime serverTime = Utc("2031-06-01 12:00:00") + 250ms;
    const auto good = FakeSntpServer::MakeReply(Reply::Good, request, serverTime);
    const uint64_t originate = SntpClient::ToNtpTimestamp(Utc("2024-05-01 00:00:00"));
    EXPECT_EQ(SntpClient::ReadReply(good, originate), serverTime);

    auto version3 = good;
    version3[0] = 0x1C;  // leap 0, version 3, mode 4
    EXPECT_EQ(SntpClient::ReadReply(version3, originate), serverTime);
    auto withDigest = good;
    // 48 + 4 + 16 = 68 bytes. Extra length is accepted in this form, while the single extra byte
    // of Reply::Long is refused below.
    withDigest.resize(68, 0xAB);  // key id and a 16-byte digest
    EXPECT_EQ(SntpClient::ReadReply(withDigest, originate), serverTime);

    // ZeroTransmit is refused although the conversion alone would turn a zero stamp into a date in
    // 2036. A reply with a zero transmit time counts as having no time.
    for (Reply bad :
         {Reply::ClientMode, Reply::BroadcastMode, Reply::Version2, Reply::Unsynchronised, Reply::KissOfDeath,
          Reply::Stratum16, Reply::WrongOriginate, Reply::ZeroTransmit, Reply::Short, Reply::Long}) {
        SCOPED_TRACE(static_cast<int>(bad));
        EXPECT_FALSE(SntpClient::ReadReply(FakeSntpServer::MakeReply(bad, request, serverTime), originate));
    }
    EXPECT_FALSE(SntpClient::ReadReply({}, originate));
    // The length is right, but version, mode and stratum are all 0.
    EXPECT_FALSE(SntpClient::ReadReply(std::vector<uint8_t>(48, 0), originate));
}

TEST(Sntp, GoodAnswerFromALocalServerGivesTheServersTime) {
    FakeSntpServer server;
    const DateTime serverTime = Utc("2031-06-01 12:00:00") + 125ms;
    server.SetTime(serverTime);
    server.SetScript({Reply::Good});
    // The expected value is the server's own stamp, with no allowance for travel time.
    EXPECT_EQ(SntpClient::Query(server.Config(2000)), serverTime);
    EXPECT_EQ(server.Requests(), 1);
    const auto request = server.LastRequest();
    ASSERT_EQ(request.size(), 48u);
    EXPECT_EQ(request[0], 0x1B);
}

TEST(Sntp, NoAnswerWithinTheLimitGivesNoTime) {
    FakeSntpServer server;  // silent
    // Measured on the steady clock, which changes to the system time do not move.
    const auto start = chr::steady_clock::now();
    EXPECT_FALSE(SntpClient::Query(server.Config(150)).has_value());
    const auto took = chr::steady_clock::now() - start;
    EXPECT_EQ(server.Requests(), 1) << "one request, no retry";
    // The 5 ms below the limit allow for timer tolerance, and the wide upper bound for a busy
    // machine.
    EXPECT_GE(took, 145ms);
    EXPECT_LT(took, 1000ms);
}

TEST(Sntp, MalformedAnswersAreIgnoredWithinTheSameLimit) {
    FakeSntpServer server;
    const DateTime serverTime = Utc("2031-06-01 12:00:00");
    server.SetTime(serverTime);
    for (Reply bad : {Reply::ClientMode, Reply::Version2, Reply::Unsynchronised, Reply::KissOfDeath,
                      Reply::WrongOriginate, Reply::ZeroTransmit, Reply::Short}) {
        SCOPED_TRACE(static_cast<int>(bad));
        // The same server serves the whole loop; each new script applies from the next request.
        server.SetScript({bad});
        const auto start = chr::steady_clock::now();
        EXPECT_FALSE(SntpClient::Query(server.Config(150)).has_value());
        EXPECT_LT(chr::steady_clock::now() - start, 1000ms) << "a bad answer does not extend the wait";
        // A stray or bad datagram before the real answer does not hide it.
        server.SetScript({bad, Reply::Good});
        EXPECT_EQ(SntpClient::Query(server.Config(2000)), serverTime);
    }
}

TEST(Sntp, NothingListeningOrNoHostGivesNoTime) {
    TimeServerConfig nowhere;
    {
        FakeSntpServer gone;
        // The configuration is a plain value, so it still names the port after the server is gone.
        nowhere = gone.Config(150);
    }  // its port is closed now
    EXPECT_FALSE(SntpClient::Query(nowhere).has_value());
    EXPECT_FALSE(SntpClient::Query(TimeServerConfig{}).has_value()) << "an empty host sends nothing";
}

TEST(Sntp, DefaultsAndTheShippedSettingsWaitAtMost3000Ms) {
    const TimeServerConfig defaults;
    // A default configuration has no host, so it asks nobody until settings name one.
    EXPECT_EQ(defaults.timeoutMs, 3000);
    EXPECT_EQ(defaults.port, 123);
    EXPECT_TRUE(defaults.host.empty());

    // Reads the settings from the source tree, so a change to that file is checked here as well.
    const std::string shipped =
        enginetest::ReadFile(std::string(THREEMATCH_SOURCE_DIR) + "/assets/config/time.json");
    ASSERT_FALSE(shipped.empty());
    ASSERT_TRUE(engine::Resources::MountText("config/time.json", shipped));
    const TimeServerConfig game = TimeServerConfig::Load();
    EXPECT_EQ(game.timeoutMs, 3000);
    EXPECT_EQ(game.port, 123);
    EXPECT_FALSE(game.host.empty());
    engine::Resources::UnmountAll();
}

TEST(Sntp, BadSettingsKeepToTheDeviceClock) {
    // One bad field discards the whole configuration: a port given as text, or 0, also drops the
    // valid host beside it. With the host empty no request is sent. The last two texts are an
    // array in place of an object and JSON that breaks off.
    for (const char* text : {R"({"host": "127.0.0.1", "port": "123"})", R"({"host": "127.0.0.1", "port": 0})",
                             R"({"host": 5})", R"({"host": "127.0.0.1", "timeoutMs": -1})", "[1, 2]", "{"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(engine::Resources::MountText("config/time.json", text));
        EXPECT_TRUE(TimeServerConfig::Load().host.empty());
    }
    engine::Resources::UnmountAll();
}

}  // namespace
}  // namespace timetest
