#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Opens an address in the desktop's browser, mail program or store. Only http, https, mailto
/// and market addresses are opened; the address goes to `xdg-open` as its one argument, never
/// through a shell, so no character of it can become a command.
class UrlOpener {
public:
    /// Hands the address to the desktop; false (logged) when it is refused or cannot be
    /// handed over. Returns at once: the opener runs on its own.
    static bool Open(std::string_view url);
    /// Whether `Open` would hand this address over: an allowed scheme, something after it,
    /// no white space or control characters.
    static bool IsAllowed(std::string_view url);

    /// Tests and the headless host: replaces the spawning of `xdg-open`; the launcher says
    /// whether the address was opened. An empty launcher restores the desktop's.
    static void SetLauncher(std::function<bool(const std::string& url)> launcher);
    /// Every address handed to the launcher, oldest first.
    static const std::vector<std::string>& Opened();
    /// Waits until every `xdg-open` started so far has ended.
    static void WaitForLaunchers();
};

}  // namespace Engine
