/*
 * Answers UDP requests on a background thread so that time client code can be tested against
 * chosen good and bad answers. A test sets the time and the script first and then lets the client
 * send, because the serving thread copies both when a request arrives. The script and the last
 * request are shared under a mutex, while the time, the request count and the stop flag are
 * atomics. The packet builder needs no socket, so tests can also call it directly.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "engine/platform/UdpSocket.h"
#include "foundation/time/DateTime.h"
#include "foundation/time/SntpClient.h"
#include "foundation/time/TimeServerConfig.h"

namespace timetest {

// A time server on 127.0.0.1 (an ephemeral port) that answers every request with a scripted list of
// datagrams, from its own thread. Never reachable from outside the machine.
class FakeSntpServer {
  public:
    enum class Reply {
        Good,            // a version 4 server answer with the server's time
        ClientMode,      // mode 3, as a request would carry
        BroadcastMode,   // mode 5
        Version2,        // a version the client does not speak
        Unsynchronised,  // leap indicator 3
        KissOfDeath,     // stratum 0
        Stratum16,       // not synchronised
        WrongOriginate,  // an answer to someone else's request
        ZeroTransmit,    // no transmit time
        Short,           // 47 bytes
        Long,            // 49 bytes
    };

    // Port 0 lets the system choose a free port, so the real number can be read only after the
    // bind. The thread starts last, when the socket and port are ready.
    FakeSntpServer() {
        m_socket.Bind("127.0.0.1", 0);
        m_port = m_socket.LocalPort();
        m_thread = std::thread([this] { Serve(); });
    }
    // Serve sees the flag once its current Receive returns. The join must finish before the
    // members are destroyed, since the thread uses the socket and the mutex.
    ~FakeSntpServer() {
        m_stop = true;
        m_thread.join();
    }
    // The thread holds this object's address, so the object must stay where it was built.
    FakeSntpServer(const FakeSntpServer&) = delete;
    FakeSntpServer& operator=(const FakeSntpServer&) = delete;

    uint16_t Port() const { return m_port; }
    TimeServerConfig Config(int timeoutMs) const { return {"127.0.0.1", m_port, timeoutMs}; }

    // The time the server gives.
    void SetTime(DateTime t) { m_time = t.time_since_epoch().count(); }
    // Sent, in order, to every request from now on; empty: silence.
    void SetScript(std::vector<Reply> replies) {
        // The list is replaced whole. A request already being answered keeps the copy it took.
        std::lock_guard lock(m_mutex);
        m_script = std::move(replies);
    }
    int Requests() const { return m_requests; }
    std::vector<uint8_t> LastRequest() const {
        std::lock_guard lock(m_mutex);
        return m_lastRequest;
    }

    // Starts from the fields of a good answer and lets each other kind change one of them, so a
    // refusal can be traced to that one property.
    static std::vector<uint8_t> MakeReply(Reply kind, std::span<const uint8_t> request, DateTime t) {
        int leap = 0, version = 4, mode = 4, stratum = 2;
        // The client's transmit time sits in bytes 40 to 47 and is echoed as the originate time. A
        // request too short to hold it gives 0.
        uint64_t originate = request.size() >= 48 ? ReadStamp(request, 40) : 0;
        uint64_t transmit = SntpClient::ToNtpTimestamp(t);
        size_t size = 48;
        switch (kind) {
            case Reply::Good:
                break;
            case Reply::ClientMode:
                mode = 3;
                break;
            case Reply::BroadcastMode:
                mode = 5;
                break;
            case Reply::Version2:
                version = 2;
                break;
            case Reply::Unsynchronised:
                leap = 3;
                break;
            case Reply::KissOfDeath:
                stratum = 0;
                break;
            case Reply::Stratum16:
                stratum = 16;
                break;
            case Reply::WrongOriginate:
                // Flipping the lowest bit gives the smallest possible mismatch, so a client has to
                // compare all 64 bits.
                originate ^= 1;
                break;
            case Reply::ZeroTransmit:
                transmit = 0;
                break;
            case Reply::Short:
                size = 47;
                break;
            case Reply::Long:
                size = 49;
                break;
        }
        std::vector<uint8_t> reply(size, 0);
        // Leap takes the top two bits, version the next three, mode the low three. Good gives 4 <<
        // 3 | 4 = 0x24; leap 3 makes it 0xE4.
        reply[0] = static_cast<uint8_t>(leap << 6 | version << 3 | mode);
        reply[1] = static_cast<uint8_t>(stratum);
        // Kept apart from transmit, so that ZeroTransmit clears only the transmit field.
        const uint64_t stamp = SntpClient::ToNtpTimestamp(t);
        WriteStamp(reply, 16, stamp);  // reference
        WriteStamp(reply, 24, originate);
        WriteStamp(reply, 32, stamp);  // receive
        WriteStamp(reply, 40, transmit);
        return reply;
    }

  private:
    // Big-endian read without a bounds check: the caller must make sure that eight bytes follow
    // the offset.
    static uint64_t ReadStamp(std::span<const uint8_t> bytes, size_t at) {
        uint64_t v = 0;
        for (size_t i = 0; i < 8; ++i)
            v = v << 8 | bytes[at + i];
        return v;
    }
    // Writes the highest byte first and stops at the end of the buffer. In a 47-byte reply the
    // transmit stamp therefore loses its last byte.
    static void WriteStamp(std::vector<uint8_t>& bytes, size_t at, uint64_t v) {
        for (size_t i = 0; i < 8 && at + i < bytes.size(); ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (56 - 8 * i));
    }

    void Serve() {
        while (!m_stop) {
            // The short wait lets the loop look at m_stop regularly even when no request comes.
            const auto got = m_socket.Receive(20);
            if (got.result != engine::UdpSocket::Received::Result::Data)
                continue;
            std::vector<Reply> script;
            {
                // Copied under the lock, so the lock is not held while sending.
                std::lock_guard lock(m_mutex);
                m_lastRequest = got.data;
                script = m_script;
            }
            // Counted before the answers go out, so a client that has its answer also finds its
            // request counted. A request met with silence counts too.
            ++m_requests;
            const DateTime t{std::chrono::milliseconds{m_time.load()}};
            for (Reply kind : script)
                m_socket.SendTo(got.from, MakeReply(kind, got.data, t));
        }
    }

    engine::UdpSocket m_socket;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_time{0};
    std::atomic<int> m_requests{0};
    mutable std::mutex m_mutex;
    std::vector<Reply> m_script;
    std::vector<uint8_t> m_lastRequest;
    std::thread m_thread;
};

}  // namespace timetest
