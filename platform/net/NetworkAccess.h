#pragma once

#include <string>
#include <string_view>

struct sockaddr;

namespace Engine {

/// Which addresses this process may open. The headless driver allows loopback only, so
/// that no run of it ever reaches out of the machine; everything else may open any.
class NetworkAccess {
public:
    static void SetLoopbackOnly(bool only);
    static bool IsLoopbackOnly();

    /// "localhost", an address in 127.0.0.0/8 or "::1" (with or without brackets).
    static bool IsLoopbackHost(std::string_view host);
    /// An IPv4 address in 127.0.0.0/8 or the IPv6 loopback address.
    static bool IsLoopbackAddress(const sockaddr* address);
    /// Whether `host` may be opened now.
    static bool MayOpenHost(std::string_view host) { return !IsLoopbackOnly() || IsLoopbackHost(host); }
    /// Whether a resolved address may be opened now.
    static bool MayOpenAddress(const sockaddr* address) {
        return !IsLoopbackOnly() || IsLoopbackAddress(address);
    }
};

}  // namespace Engine
