#include "foundation/time/SntpClient.h"

#include <random>

#include "engine/platform/Platform.h"
#include "engine/platform/UdpSocket.h"

namespace chr = std::chrono;

namespace {

constexpr chr::sys_days kNtpEpoch{chr::year{1900} / chr::January / 1};
constexpr uint64_t kEraSeconds = uint64_t{1} << 32;

constexpr size_t kOriginateOffset = 24;
constexpr size_t kTransmitOffset = 40;

uint64_t ReadBigEndian64(std::span<const uint8_t> bytes, size_t offset) {
    uint64_t value = 0;
    for (size_t i = 0; i < 8; ++i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

void WriteBigEndian64(SntpClient::Packet& packet, size_t offset, uint64_t value) {
    for (size_t i = 0; i < 8; ++i)
        packet[offset + 7 - i] = static_cast<uint8_t>(value >> (8 * i));
}

// A bare header, or one followed by a key id and an MD5 or SHA-1 digest.
bool IsReplyLength(size_t size) {
    return size == SntpClient::kPacketSize || size == SntpClient::kPacketSize + 20 ||
           size == SntpClient::kPacketSize + 24;
}

}  // namespace

uint64_t SntpClient::ToNtpTimestamp(DateTime utc) {
    const auto sinceEpoch = utc - DateTime{kNtpEpoch};
    const auto seconds = chr::floor<chr::seconds>(sinceEpoch);
    const auto millis = static_cast<uint64_t>((sinceEpoch - seconds).count());
    const uint64_t fraction = (millis << 32) / 1000;
    return (static_cast<uint64_t>(seconds.count()) % kEraSeconds) << 32 | fraction;
}

DateTime SntpClient::FromNtpTimestamp(uint64_t stamp) {
    uint64_t seconds = stamp >> 32;
    const uint64_t fraction = stamp & 0xffffffffu;
    if ((seconds & 0x80000000u) == 0)
        seconds += kEraSeconds;
    const uint64_t millis = seconds * 1000 + ((fraction * 1000) >> 32);
    return DateTime{kNtpEpoch} + chr::milliseconds{static_cast<int64_t>(millis)};
}

SntpClient::Packet SntpClient::BuildRequest(uint64_t transmitStamp) {
    Packet packet{};
    packet[0] = 0x1B;  // leap indicator 0, version 3, mode 3 (client)
    WriteBigEndian64(packet, kTransmitOffset, transmitStamp);
    return packet;
}

std::optional<DateTime> SntpClient::ReadReply(std::span<const uint8_t> reply, uint64_t originate) {
    if (!IsReplyLength(reply.size()))
        return std::nullopt;
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 0x7;
    const int mode = reply[0] & 0x7;
    const int stratum = reply[1];
    // Leap 3 is an unsynchronised clock; stratum 0 a kiss-o'-death refusal, 16 and up not synchronised.
    if (leap == 3 || (version != 3 && version != 4) || mode != 4 || stratum < 1 || stratum > 15)
        return std::nullopt;
    // Only the answer to our own request counts, not a stray or forged datagram.
    if (ReadBigEndian64(reply, kOriginateOffset) != originate)
        return std::nullopt;
    const uint64_t transmit = ReadBigEndian64(reply, kTransmitOffset);
    if (transmit == 0)
        return std::nullopt;
    return FromNtpTimestamp(transmit);
}

std::optional<DateTime> SntpClient::Query(const TimeServerConfig& server) {
    if (server.host.empty() || server.timeoutMs < 0)
        return std::nullopt;
    engine::UdpSocket socket;
    if (!socket.Connect(server.host, server.port))
        return std::nullopt;

    // The device time with random low bits makes the originate check hard to satisfy by guessing.
    const auto deviceNow = chr::floor<chr::milliseconds>(engine::Platform::UtcNow());
    const uint64_t stamp = ToNtpTimestamp(deviceNow) ^ (std::random_device{}() & 0xffffu);
    const Packet request = BuildRequest(stamp);
    if (!socket.Send(request))
        return std::nullopt;

    // Replies that fail the checks are dropped; the wait for a good one stays within the one limit.
    const auto deadline = chr::steady_clock::now() + chr::milliseconds(server.timeoutMs);
    for (;;) {
        const auto left = chr::ceil<chr::milliseconds>(deadline - chr::steady_clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        const engine::UdpSocket::Received got = socket.Receive(static_cast<int>(left));
        if (got.result != engine::UdpSocket::Received::Result::Data)
            return std::nullopt;
        if (auto time = ReadReply(got.data, stamp))
            return time;
    }
}
