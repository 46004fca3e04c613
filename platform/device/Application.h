#pragma once

#include <string>

namespace Engine {

/// This application's identity as the device's installer knows it: the package id that
/// store addresses and the cross-promotion catalogue use, the label the player sees, and the
/// version of this build.
class Application {
public:
    /// "com.brelvoka.tallyplunk".
    static std::string Identifier();
    /// "Tallyplunk".
    static std::string Name();
    /// The build's version, "major.minor.patch".
    static std::string Version();
    /// Whether an application with this package id is installed. The desktop keeps no
    /// register of packages: only this application itself is known to be.
    static bool IsInstalled(const std::string& identifier);
};

/// Facts about the machine the game runs on, for identifiers and problem reports.
class DeviceInfo {
public:
    /// The machine's product name as its firmware gives it, else its processor architecture.
    static std::string Model();
    /// The machine's host name; "" when it has none.
    static std::string Name();
    /// The name of the running platform, "Linux".
    static std::string PlatformName();
};

}  // namespace Engine
