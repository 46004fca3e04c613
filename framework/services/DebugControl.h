#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/net/WebForm.h"
#include "platform/scene/Component.h"

namespace Korvo {

class ScreenShotMaker;

/// The navigation histories that travel with a problem report.
struct NavigationHistory {
    std::string navigation;
    std::string scenes;
    std::string panels;
};

/// Sends problem reports to the makers' build server: the device's and the application's
/// facts, the recent navigation histories, the caller's text and, when asked, a small
/// screenshot as the PNG file field "screen". Also posts single remote-log lines.
///
/// A report in flight belongs to its component: destroying the entity cancels the post. A
/// failed or cancelled post is written to the log at information level and calls nothing.
class DebugControl : public Engine::Component {
public:
    static void Describe(Engine::Fields<DebugControl>& fields);

    /// The navigation controller's three histories, or none when the scene has no navigation
    /// controller. The navigation layer stands above this one, so the game installs the source
    /// that reads it once for the process; without one reports carry no histories.
    using HistorySource = std::function<std::optional<NavigationHistory>()>;
    static void InstallHistorySource(HistorySource source);
    /// Another source for this world only (tests); a world reset returns to the installed one.
    static void SetHistorySource(HistorySource source);

    /// The component made last, or null.
    static DebugControl* instance();

    std::string gameId;
    std::string url = "https://build.example.com/_upload.php";
    Engine::Ref<ScreenShotMaker> captureTool;

    void SetCaptureTool(ScreenShotMaker* tool);
    /// Posts a report; `callback` (optional) hears whether a non-empty reply came.
    void Report(const std::string& data, bool withScreen, std::function<void(bool)> callback = nullptr);

    /// The line goes to the local log, then as a remote-log form through `instance`.
    static void Log(const std::string& data);
    static void LogWarning(const std::string& data);
    static void LogError(const std::string& data);

    /// The report's text fields, in their order.
    Engine::WebForm MakeReportForm(const std::string& data) const;

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static void RemoteLog(char type, const std::string& data);
    void Post(Engine::WebForm form, std::function<void(bool)> callback);

    Engine::CancellationSource lifetime;
};

}  // namespace Korvo
