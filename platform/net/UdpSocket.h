#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// A UDP socket connected to one IPv4 end point, for blocking exchanges on a worker thread.
///
/// `Interrupt` may be called from any thread: it makes a pending or later `Receive` give up
/// within a short slice (closing a socket does not wake a blocked receive on Linux, so the
/// receive waits in slices and looks at the flag between them). The descriptor itself is
/// closed exactly once, by the destructor. The loopback rule of `NetworkAccess` holds.
class UdpSocket {
public:
    /// Resolves `host` (blocking), takes its first IPv4 address and connects to it at `port`.
    /// Null, with the reason in `error`, when the name does not resolve, has no IPv4
    /// address, may not be opened or the socket cannot be made.
    static std::unique_ptr<UdpSocket> Connect(const std::string& host, int port, std::string& error);

    /// Made by `Connect`; the key keeps the constructor its own.
    class Key {
        friend class UdpSocket;
        Key() = default;
    };
    UdpSocket(Key, int descriptor) : descriptor(descriptor) {}
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool Send(std::span<const std::uint8_t> data);
    /// Waits up to `timeoutMilliseconds` for one datagram; its size, or -1 on a time-out, an
    /// interruption or an error.
    int Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds);
    void Interrupt();
    bool IsInterrupted() const { return interrupted.load(); }

private:
    int descriptor;
    std::atomic<bool> interrupted{false};
};

}  // namespace Engine
