#pragma once

namespace Engine {

/// Whether the network can be reached, as the device would report it. The desktop assumes it
/// can; the host sets it offline (the headless driver's `--offline`) to play without network.
/// No server is ever contacted to find out.
class Reachability {
public:
    static bool IsReachable();
    static void SetOffline(bool offline);
};

}  // namespace Engine
