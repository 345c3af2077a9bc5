/*
 * Wraps one UDP descriptor that is opened on demand: binding, connecting or sending to an address
 * creates it in that address's family, which it keeps until closed. Host names are resolved into
 * Address values first; bind and connect try them in turn, and all sends end in one checked
 * routine. m_fd and m_family change together, with -1 and 0 standing for closed.
 */
#include "engine/platform/UdpSocket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

namespace engine {

namespace {

UdpSocket::Status Ok() {
    return {true, {}};
}
UdpSocket::Status Fail(std::string what) {
    return {false, std::move(what)};
}
// Reads errno when called, so nothing that may change it should run between the failing call and
// this one.
UdpSocket::Status FailErrno(const std::string& what) {
    return Fail(what + ": " + std::strerror(errno));
}

}  // namespace

namespace {

// Copies out of the storage rather than casting it, so no aliasing rule is bent.
template <class T>
T As(const sockaddr_storage& storage) {
    // T must be trivially copyable and no larger than sockaddr_storage. Callers test the family
    // first, so the bytes really are a T.
    T out;
    std::memcpy(&out, &storage, sizeof out);
    return out;
}

}  // namespace

// The port is stored in network byte order, hence ntohs. A default Address has family 0 and gives
// port 0.
uint16_t UdpSocket::Address::Port() const {
    if (Family() == AF_INET)
        return ntohs(As<sockaddr_in>(storage).sin_port);
    if (Family() == AF_INET6)
        return ntohs(As<sockaddr_in6>(storage).sin6_port);
    return 0;
}

std::string UdpSocket::Address::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    std::string out;
    if (Family() == AF_INET) {
        const in_addr a = As<sockaddr_in>(storage).sin_addr;
        out.append(inet_ntop(AF_INET, &a, text, sizeof text) ? text : "?");
    } else if (Family() == AF_INET6) {
        const in6_addr a = As<sockaddr_in6>(storage).sin6_addr;
        // The brackets keep the colons of an IPv6 address apart from the one before the port.
        out.append("[").append(inet_ntop(AF_INET6, &a, text, sizeof text) ? text : "?").append("]");
    } else {
        return "(no address)";
    }
    out.append(":").append(std::to_string(Port()));
    return out;
}

// The source is left closed, so its destructor does not close the descriptor that now belongs
// here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_family(std::exchange(other.m_family, 0)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        // The old descriptor must be closed before it is overwritten or it would leak; the self
        // check keeps a self-move from closing its own socket.
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_family = std::exchange(other.m_family, 0);
    }
    return *this;
}

UdpSocket::Resolved UdpSocket::Resolve(const std::string& host, uint16_t port) {
    Resolved out;
    if (host.empty()) {
        out.error = "resolve: empty host name";
        return out;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming the socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    hints.ai_protocol = IPPROTO_UDP;
    hints.ai_flags = AI_NUMERICSERV;
    const std::string service = std::to_string(port);
    addrinfo* list = nullptr;
    const int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
    if (rc != 0) {
        out.error = "resolve '" + host + "': " + gai_strerror(rc);
        return out;
    }
    for (addrinfo* ai = list; ai; ai = ai->ai_next) {
        // The length test keeps the memcpy below inside the storage.
        if ((ai->ai_family != AF_INET && ai->ai_family != AF_INET6) ||
            ai->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Address a;
        std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
        a.length = ai->ai_addrlen;
        out.addresses.push_back(a);
    }
    // The addresses were copied out above, so the list can go. The failure return earlier has no
    // list to free.
    freeaddrinfo(list);
    if (out.addresses.empty())
        out.error = "resolve '" + host + "': no IPv4 or IPv6 address";
    return out;
}

UdpSocket::Status UdpSocket::EnsureOpen(int family) {
    if (m_fd >= 0) {
        // An open socket is not silently replaced, as that would lose its binding: an IPv4 socket
        // asked for an IPv6 address fails here.
        if (family != m_family)
            return Fail("socket is open for another address family");
        return Ok();
    }
    // Close-on-exec so launched programs (the link opener) do not inherit it.
    m_fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (m_fd < 0)
        return FailErrno("socket");
    // Recorded only after success, so a failed open leaves the object in its closed state.
    m_family = family;
    return Ok();
}

UdpSocket::Status UdpSocket::OnFirstAddress(const std::string& host, uint16_t port, const char* what,
                                            int (*call)(int, const sockaddr*, socklen_t)) {
    Resolved r = Resolve(host, port);
    if (r.addresses.empty())
        return Fail(r.error);
    std::string lastError;
    for (const Address& a : r.addresses) {
        const bool fresh = !IsOpen();
        Status s = EnsureOpen(a.Family());
        if (s && call(m_fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0)
            return Ok();
        // If `s` is good, the call itself failed and errno has the reason; otherwise EnsureOpen
        // already wrote the message. Only the last address's error is returned.
        lastError = s ? std::string(what) + " " + a.ToString() + ": " + std::strerror(errno) : s.error;
        if (fresh)
            Close();  // let the next address pick its own family
    }
    return Fail(lastError);
}

UdpSocket::Status UdpSocket::Bind(const std::string& host, uint16_t port) {
    return OnFirstAddress(host, port, "bind", ::bind);
}

// After a Bind, the same socket is reused, so the local port chosen there is kept.
UdpSocket::Status UdpSocket::Connect(const std::string& host, uint16_t port) {
    if (port == 0)
        return Fail("connect: port 0");
    return OnFirstAddress(host, port, "connect", ::connect);
}

// The socket must be open already. A null `to` sends to the connected peer. An empty datagram is
// valid: 0 bytes sent equals a size of 0.
UdpSocket::Status UdpSocket::SendChecked(std::span<const uint8_t> data, const Address* to) {
    if (data.size() > kMaxDatagram)
        return Fail("send: datagram of " + std::to_string(data.size()) + " bytes");
    ssize_t sent = 0;
    // A signal can interrupt the call before anything is sent, so repeating it does not duplicate
    // the datagram.
    do {
        sent = to ? ::sendto(m_fd, data.data(), data.size(), 0,
                             reinterpret_cast<const sockaddr*>(&to->storage), to->length)
                  : ::send(m_fd, data.data(), data.size(), 0);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0)
        return FailErrno("send");
    if (static_cast<size_t>(sent) != data.size())
        return Fail("send: datagram cut short");
    return Ok();
}

UdpSocket::Status UdpSocket::Send(std::span<const uint8_t> data) {
    // This tests only that the socket is open; one that is bound but has no peer gets its error
    // from send itself.
    if (!IsOpen())
        return Fail("send: socket is not connected");
    return SendChecked(data, nullptr);
}

// On a closed socket this opens one, so Receive can then pick up replies on it.
UdpSocket::Status UdpSocket::SendTo(const Address& to, std::span<const uint8_t> data) {
    if (to.Family() != AF_INET && to.Family() != AF_INET6)
        return Fail("send: no address");
    if (Status s = EnsureOpen(to.Family()); !s)
        return s;
    return SendChecked(data, &to);
}

UdpSocket::Status UdpSocket::SendTo(const std::string& host, uint16_t port, std::span<const uint8_t> data) {
    if (port == 0)
        return Fail("send: port 0");
    // The name is resolved on every call, which may block; for repeated sends, resolve once and
    // use the Address overload. Only the first address of a fitting family is tried.
    Resolved r = Resolve(host, port);
    if (r.addresses.empty())
        return Fail(r.error);
    // An open socket can only reach addresses of its own family.
    for (const Address& a : r.addresses)
        if (!IsOpen() || a.Family() == m_family)
            return SendTo(a, data);
    return Fail("send: '" + host + "' has no address of this socket's family");
}

UdpSocket::Received UdpSocket::Receive(int timeoutMs) {
    Received out;
    if (!IsOpen()) {
        out.error = "receive: socket is not open";
        return out;
    }
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so the retries below do not restart the wait, and a steady clock
    // ignores changes to the wall clock. A negative timeout counts as 0.
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{m_fd, POLLIN, 0};
        // Clamped at 0 because a negative timeout would make poll wait without limit.
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            out.error = std::string("receive: poll: ") + std::strerror(errno);
            return out;
        }
        if (ready == 0) {
            out.result = Received::Result::TimedOut;
            return out;
        }
        // Larger than kMaxDatagram (65507), so a full payload is not cut.
        out.data.resize(65536);
        // recvfrom reads this as the buffer size and overwrites it with the address size, so it is
        // set again on each pass.
        out.from.length = sizeof(out.from.storage);
        const ssize_t n = ::recvfrom(m_fd, out.data.data(), out.data.size(), MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&out.from.storage), &out.from.length);
        // poll may report data that is gone by the time it is read. MSG_DONTWAIT turns that into
        // EAGAIN instead of blocking past the deadline, and the loop waits for what is left.
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // On a connected socket this can be the late report of an earlier send, such as a refused
        // port. The result keeps its initial Failed.
        if (n < 0) {
            out.data.clear();
            out.error = std::string("receive: ") + std::strerror(errno);
            return out;
        }
        // Zero is a valid length: an empty datagram comes back as Data with no bytes.
        out.data.resize(static_cast<size_t>(n));
        out.result = Received::Result::Data;
        return out;
    }
}

uint16_t UdpSocket::LocalPort() const {
    if (!IsOpen())
        return 0;
    Address a;
    a.length = sizeof(a.storage);
    // A socket that is open but not yet bound reports port 0, the same value as a failure.
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a.storage), &a.length) != 0)
        return 0;
    return a.Port();
}

// May be called repeatedly. Clearing the family lets the next use pick either one.
void UdpSocket::Close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_family = 0;
}

}  // namespace engine
