#include "platform/net/NetworkAccess.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>

namespace Engine {
namespace {

// Read by the time client's worker threads as well.
std::atomic<bool> loopbackOnly{false};

}  // namespace

void NetworkAccess::SetLoopbackOnly(bool only) {
    loopbackOnly.store(only);
}

bool NetworkAccess::IsLoopbackOnly() {
    return loopbackOnly.load();
}

bool NetworkAccess::IsLoopbackHost(std::string_view name) {
    std::string host(name);
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost" || host == "::1" || host == "[::1]")
        return true;
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return (ntohl(address.s_addr) >> 24) == 127;
    return false;
}

bool NetworkAccess::IsLoopbackAddress(const sockaddr* address) {
    if (address == nullptr)
        return false;
    if (address->sa_family == AF_INET) {
        sockaddr_in v4{};
        std::copy_n(reinterpret_cast<const unsigned char*>(address), sizeof v4,
                    reinterpret_cast<unsigned char*>(&v4));
        return (ntohl(v4.sin_addr.s_addr) >> 24) == 127;
    }
    if (address->sa_family == AF_INET6) {
        sockaddr_in6 v6{};
        std::copy_n(reinterpret_cast<const unsigned char*>(address), sizeof v6,
                    reinterpret_cast<unsigned char*>(&v6));
        return IN6_IS_ADDR_LOOPBACK(&v6.sin6_addr);
    }
    return false;
}

}  // namespace Engine
