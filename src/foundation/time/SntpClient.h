#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/time/DateTime.h"
#include "foundation/time/TimeServerConfig.h"

// One SNTP exchange with a time server. The reply must be a real server's answer to this request;
// anything else is ignored, and no answer at all means no network time (the caller keeps the device's).
class SntpClient {
  public:
    static constexpr size_t kPacketSize = 48;
    using Packet = std::array<uint8_t, kPacketSize>;

    // 64-bit NTP timestamps: seconds since 1900-01-01 UTC in the high half, the fraction in the low half.
    static uint64_t ToNtpTimestamp(DateTime utc);
    // Seconds with the top bit clear belong to the era that starts in February 2036.
    static DateTime FromNtpTimestamp(uint64_t stamp);

    // A version 3 client request (first byte 0x1B) carrying `transmitStamp`, which the server echoes back
    // as the originate timestamp of its answer.
    static Packet BuildRequest(uint64_t transmitStamp);
    // The server's transmit time when `reply` is a valid answer to a request sent with `originate`.
    static std::optional<DateTime> ReadReply(std::span<const uint8_t> reply, uint64_t originate);

    // Sends one request and waits up to server.timeoutMs for a valid answer (the host-name lookup comes
    // on top). Empty on any failure; nothing is retried.
    static std::optional<DateTime> Query(const TimeServerConfig& server);
};
