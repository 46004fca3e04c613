#pragma once

// Needs only the C++ library and the system's headers, so that a program linking nothing
// of the engine (the bare-window yardstick) measures its first frame by the same clock.
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

namespace Engine {

/// Milliseconds since the kernel started this process (its start time has the kernel's
/// clock-tick resolution): a first frame's delay as a player sees it, loading included.
inline double MillisecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold spaces; the fields after it are plain numbers.
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos)
        return 0.0;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string field;
    double startTicks = 0.0;
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22)
            startTicks = static_cast<double>(std::strtoull(field.c_str(), nullptr, 10));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double started = startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowSeconds = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    return (nowSeconds - started) * 1000.0;
}

}  // namespace Engine
