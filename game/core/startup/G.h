#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Tallyplunk {

/// The application's process-wide state: the one-time global set-up and the flags that every
/// scene shares (first load, paused, an ad or store screen open, a board game under way), and
/// the memory of the log hook. Plain static state that survives scene changes and holds no
/// reference to a scene object.
class G {
public:
    /// The engine's log kinds as the hook receives them.
    enum class LogType { Error, Assert, Warning, Log, Exception };

    /// No resume notice without a pause before it has been seen yet.
    static inline bool isFirstLoaded = true;
    static inline bool isInited = false;
    /// A board game is under way and the back key opens the pause menu.
    static inline bool usePausePanel = false;
    static inline bool isPaused = false;
    /// An ad or store screen is open; resume handling does nothing meanwhile.
    static inline bool isOpenedAds = false;

    /// The one-time set-up of screen, frame rate, analytics, log hook, ads, rating,
    /// achievements and the saved player data. Every call after the first returns at once.
    static void InitEngineSetting();

    /// The log hook. Only errors and exceptions whose composed text contains "Stale touch" are
    /// reported to analytics, each distinct text once while it is among the last ten. Safe to
    /// call from any thread; its own log lines never come back into it.
    static void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type);

    /// The store's initialised callback; does nothing.
    static void OnStoreInitialized(bool success);
    /// The store's restore callback: "no_ads" gives the no-ads product back; other ids nothing.
    static void OnPurchaseRestored(std::string_view id);

    /// The last ten distinct texts recorded by the log hook, oldest first.
    static std::vector<std::string> logs();

    /// The screen-size step of the set-up, on its own for the desktop and tests: screens wider
    /// than 720 get a width of 1080 or 720 with the aspect kept.
    static void InitEngineSetting_Mobile_Android();
    /// The screen step for the other phone platform: it has nothing to change, and the set-up
    /// does not run it.
    static void InitEngineSetting_Mobile_iOS() {}

    /// Puts every flag back to its start value (a fresh world in tests).
    static void ResetForTests();

private:
    static void InitEngineSetting_Mobile();
    static void InstallLogHook();
    // Hands the saved player data what it needs from the achievement and social helpers.
    static void LinkServices();
};

}  // namespace Tallyplunk
