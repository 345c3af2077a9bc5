#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A UDP socket (IPv4 or IPv6; the family follows the first address it is bound or connected to).
// Every failure comes back as a result with a message; nothing throws.
class UdpSocket {
  public:
    // A resolved socket address.
    struct Address {
        sockaddr_storage storage{};
        socklen_t length = 0;
        int Family() const { return storage.ss_family; }
        uint16_t Port() const;
        std::string ToString() const;  // "127.0.0.1:5000", "[::1]:5000"
    };
    struct Status {
        bool ok = false;
        std::string error;
        explicit operator bool() const { return ok; }
    };
    struct Resolved {
        std::vector<Address> addresses;  // in the resolver's order of preference
        std::string error;
    };
    struct Received {
        enum class Result { Data, TimedOut, Failed };
        Result result = Result::Failed;
        std::vector<uint8_t> data;
        Address from;
        std::string error;
    };

    // The largest payload of one datagram over IPv4.
    static constexpr size_t kMaxDatagram = 65507;

    UdpSocket() = default;
    ~UdpSocket() { Close(); }
    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Host name or numeric address; port 0 is allowed (for binding to an ephemeral port).
    static Resolved Resolve(const std::string& host, uint16_t port);

    // Binds to a local address; port 0 picks a free one (see LocalPort).
    Status Bind(const std::string& host, uint16_t port);
    // Fixes the peer: Send goes there and only its datagrams are received.
    Status Connect(const std::string& host, uint16_t port);
    Status Send(std::span<const uint8_t> data);
    Status SendTo(const Address& to, std::span<const uint8_t> data);
    Status SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> data);
    // Waits up to timeoutMs (0: just looks) for one datagram.
    Received Receive(int timeoutMs);

    bool IsOpen() const { return m_fd >= 0; }
    uint16_t LocalPort() const;
    void Close();

  private:
    Status EnsureOpen(int family);
    // Opens for and applies bind or connect to each address of host in turn until one succeeds.
    Status OnFirstAddress(const std::string& host, uint16_t port, const char* what,
                          int (*call)(int, const sockaddr*, socklen_t));
    Status SendChecked(std::span<const uint8_t> data, const Address* to);

    int m_fd = -1;
    int m_family = 0;
};

}  // namespace engine
