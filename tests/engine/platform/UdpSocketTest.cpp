/*
 * Exercises UdpSocket end to end over loopback: binding, connecting, sending, receiving,
 * resolving, moving and closing. Tests that need a bound socket bind to port 0, so the system
 * picks a free port, and read it back with LocalPort() before anything is sent to it. No fixed
 * port is needed, so a port already in use cannot break a run. Failures come back as values with
 * an error text, which many of the assertions print.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/platform/UdpSocket.h"

// Every datagram in these tests goes to 127.0.0.1 only.
namespace engine {
namespace {

using Result = UdpSocket::Received::Result;

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
std::string Text(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

TEST(UdpSocket, EchoOverLoopback) {
    UdpSocket server;
    ASSERT_TRUE(server.Bind("127.0.0.1", 0)) << "ephemeral port";
    const uint16_t port = server.LocalPort();
    // A port of 0 here would make the Connect below fail for want of a port, hiding the real
    // cause.
    ASSERT_NE(port, 0);

    UdpSocket client;
    const auto connected = client.Connect("127.0.0.1", port);
    ASSERT_TRUE(connected) << connected.error;
    const auto ping = Bytes("ping 1");
    ASSERT_TRUE(client.Send(ping));

    // The 2000 ms only bounds a failing run; a loopback datagram normally arrives long before
    // that.
    UdpSocket::Received got = server.Receive(2000);
    ASSERT_EQ(got.result, Result::Data) << got.error;
    EXPECT_EQ(Text(got.data), "ping 1");
    // The client never called Bind, so the system chose its port on Connect. LocalPort() has to
    // report that port, and it has to be the one the server sees as the sender.
    EXPECT_EQ(got.from.Port(), client.LocalPort());
    EXPECT_EQ(got.from.ToString(), "127.0.0.1:" + std::to_string(client.LocalPort()));

    // Echo back to whoever sent it; a binary payload with zero bytes survives intact.
    std::vector<uint8_t> reply = got.data;
    reply.push_back(0);
    // The reply is now 8 bytes: the 6 of "ping 1", then 0 and 255. A length taken from a
    // terminating zero would lose the last two.
    reply.push_back(255);
    ASSERT_TRUE(server.SendTo(got.from, reply));
    UdpSocket::Received echoed = client.Receive(2000);
    ASSERT_EQ(echoed.result, Result::Data) << echoed.error;
    EXPECT_EQ(echoed.data, reply);
}

TEST(UdpSocket, SendToByNameReachesABoundSocket) {
    UdpSocket server;
    ASSERT_TRUE(server.Bind("127.0.0.1", 0));
    UdpSocket sender;
    // The sender is neither bound nor connected, so SendTo has to open the socket itself.
    ASSERT_TRUE(sender.SendTo("127.0.0.1", server.LocalPort(), Bytes("hello")));
    auto got = server.Receive(2000);
    ASSERT_EQ(got.result, Result::Data) << got.error;
    EXPECT_EQ(Text(got.data), "hello");
}

TEST(UdpSocket, ReceiveWithNothingSentTimesOutWithinTheLimit) {
    UdpSocket socket;
    ASSERT_TRUE(socket.Bind("127.0.0.1", 0));
    // A timeout of 0 is a poll that returns at once, while 150 has to really wait.
    for (int timeoutMs : {0, 150}) {
        const auto start = std::chrono::steady_clock::now();
        auto got = socket.Receive(timeoutMs);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(got.result, Result::TimedOut) << timeoutMs;
        EXPECT_TRUE(got.data.empty());
        // The 5 ms of slack allows for timer rounding. For 150 the accepted span is 145 ms up to
        // just under 1150 ms.
        EXPECT_GE(took, std::chrono::milliseconds(timeoutMs) - std::chrono::milliseconds(5));
        EXPECT_LT(took, std::chrono::milliseconds(timeoutMs) + std::chrono::milliseconds(1000));
    }
}

TEST(UdpSocket, ResolvesNumericIPv4AndIPv6) {
    const auto v4 = UdpSocket::Resolve("127.0.0.1", 4242);
    ASSERT_FALSE(v4.addresses.empty()) << v4.error;
    EXPECT_EQ(v4.addresses[0].Family(), AF_INET);
    EXPECT_EQ(v4.addresses[0].ToString(), "127.0.0.1:4242");

    const auto v6 = UdpSocket::Resolve("::1", 4242);
    ASSERT_FALSE(v6.addresses.empty()) << v6.error;
    EXPECT_EQ(v6.addresses[0].Family(), AF_INET6);
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    EXPECT_EQ(v6.addresses[0].ToString(), "[::1]:4242");
}

TEST(UdpSocket, MisuseGivesErrorsNotCrashes) {
    UdpSocket socket;
    EXPECT_FALSE(socket.IsOpen());
    EXPECT_EQ(socket.LocalPort(), 0);

    auto notOpen = socket.Receive(10);
    EXPECT_EQ(notOpen.result, Result::Failed);
    EXPECT_FALSE(notOpen.error.empty());

    const auto data = Bytes("x");
    // The calls run in order on one socket, and none of them may spoil it: the Bind further down
    // must still succeed.
    const UdpSocket::Status failures[] = {
        socket.Send(data),                          // never connected
        socket.Connect("", 5000),                   // no host
        socket.Connect("127.0.0.1", 0),             // no port
        socket.SendTo("127.0.0.1", 0, data),        // no port
        socket.SendTo(UdpSocket::Address{}, data),  // no address
    };
    for (const auto& f : failures) {
        EXPECT_FALSE(f.ok);
        EXPECT_FALSE(f.error.empty());
    }
    EXPECT_TRUE(UdpSocket::Resolve("", 1).addresses.empty());

    ASSERT_TRUE(socket.Bind("127.0.0.1", 0));
    const std::vector<uint8_t> huge(UdpSocket::kMaxDatagram + 1, 7);
    // The target is the socket's own valid port, so the size, one byte over the limit, is the only
    // reason to refuse.
    auto tooBig = socket.SendTo("127.0.0.1", socket.LocalPort(), huge);
    EXPECT_FALSE(tooBig.ok);
    EXPECT_FALSE(tooBig.error.empty());
    EXPECT_FALSE(socket.Bind("127.0.0.1", 0)) << "already bound";
}

TEST(UdpSocket, MovedSocketKeepsItsPortAndTheSourceIsClosed) {
    UdpSocket a;
    ASSERT_TRUE(a.Bind("127.0.0.1", 0));
    const uint16_t port = a.LocalPort();
    UdpSocket b = std::move(a);
    EXPECT_FALSE(a.IsOpen());  // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_EQ(b.LocalPort(), port);
    b.Close();
    EXPECT_FALSE(b.IsOpen());
    // A closed socket answers Failed, not TimedOut, even when only polled.
    EXPECT_EQ(b.Receive(0).result, Result::Failed);
}

}  // namespace
}  // namespace engine
