#include "platform/net/UdpSocket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/net/NetworkAccess.h"

namespace Engine {

std::unique_ptr<UdpSocket> UdpSocket::Connect(const std::string& host, int port, std::string& error) {
    if (!NetworkAccess::MayOpenHost(host)) {
        error = "Only loopback addresses are opened here: " + host;
        return nullptr;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (int failed = getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
        failed != 0 || found == nullptr) {
        error = std::string("Cannot resolve ") + host + ": " + gai_strerror(failed);
        return nullptr;
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    if (!NetworkAccess::MayOpenAddress(found->ai_addr)) {
        error = "Only loopback addresses are opened here: " + host;
        return nullptr;
    }
    int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (descriptor < 0) {
        error = "Cannot open a socket";
        return nullptr;
    }
    auto socket = std::make_unique<UdpSocket>(Key(), descriptor);
    if (::connect(descriptor, found->ai_addr, found->ai_addrlen) != 0) {
        error = "Cannot connect to " + host;
        return nullptr;
    }
    return socket;
}

UdpSocket::~UdpSocket() {
    ::close(descriptor);
}

bool UdpSocket::Send(std::span<const std::uint8_t> data) {
    if (interrupted)
        return false;
    return ::send(descriptor, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
}

int UdpSocket::Receive(std::span<std::uint8_t> buffer, int timeoutMilliseconds) {
    constexpr int slice = 50;
    for (int waited = 0; waited < timeoutMilliseconds && !interrupted; waited += slice) {
        pollfd ready{descriptor, POLLIN, 0};
        int events = ::poll(&ready, 1, std::min(slice, timeoutMilliseconds - waited));
        if (events < 0 && errno != EINTR)
            return -1;
        if (events > 0) {
            if ((ready.revents & POLLIN) == 0)
                return -1;
            ssize_t size = ::recv(descriptor, buffer.data(), buffer.size(), 0);
            return interrupted ? -1 : static_cast<int>(size);
        }
    }
    return -1;
}

void UdpSocket::Interrupt() {
    interrupted = true;
}

}  // namespace Engine
