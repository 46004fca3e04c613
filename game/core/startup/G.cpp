/*
 * Sets the process up once and filters the engine's log into a short memory of error texts.
 * InitEngineSetting runs its steps in an order that matters: analytics before the log hook, and
 * the service links before the saved player data. The hook may run on several threads, so its
 * texts sit behind a mutex, and a thread-local flag keeps it from entering itself. ResetForTests
 * puts the flags back and removes the hook, and each world reset calls it.
 */
#include "game/core/startup/G.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "framework/services/AchieveControl.h"
#include "framework/services/AdControl.h"
#include "framework/services/AdServiceHalvoren.h"
#include "framework/services/AnalyticControl.h"
#include "framework/services/RateControl.h"
#include "framework/ui/layout/UISpan.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/links/ServiceLinks.h"
#include "game/core/social/AchieveHelper.h"
#include "game/core/social/SocialHelper.h"
#include "game/core/startup/Game.h"
#include "platform/device/Log.h"
#include "platform/host/Screen.h"
#include "platform/publisher/AdPlaceholderView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

namespace Tallyplunk {
namespace {

constexpr std::size_t kMaxLogs = 10;
constexpr int kSystemSleepSetting = -2;

struct LogMemory {
    std::mutex lock;
    std::vector<std::string> texts;
    std::uint64_t listener = 0;
};

LogMemory& Memory() {
    // Built on first use and shared by the whole process, unlike state kept per world; that is why
    // ResetForTests has to empty it by hand.
    static LogMemory memory;
    return memory;
}

// Set while the hook writes its own lines and records, so that they do not come back into it.
thread_local bool insideHook = false;

// Everything but Exception is named "Error", which is enough because the hook drops the other
// kinds before it asks.
const char* TypeName(G::LogType type) {
    return type == G::LogType::Exception ? "Exception" : "Error";
}

// The flags are plain statics that any test may set, so every world reset puts them back,
// whether or not the set-up ran in that world.
void ResetAndStayHooked() {
    G::ResetForTests();
    // Registers itself again on each run, so that the next world reset finds it too.
    Engine::World::AddResetHook(&ResetAndStayHooked);
}

// The initialiser is there for its side effect: it adds the first reset hook when this file's
// statics are initialised. The value itself is not read.
const bool resetHooked = [] {
    Engine::World::AddResetHook(&ResetAndStayHooked);
    return true;
}();

}  // namespace

void G::InitEngineSetting() {
    if (isInited)
        return;
    // Set before the steps run, so a call that comes from within one of them returns at once
    // instead of starting over.
    isInited = true;
    Engine::Screen::SetSleepTimeout(kSystemSleepSetting);
    InitEngineSetting_Mobile();
    InitEngineSetting_Mobile_Android();
    Korvo::AnalyticControl::Init(Korvo::AnalyticControl::StringTable(Constants::ANALYTIC_OPTIONS.begin(),
                                                                     Constants::ANALYTIC_OPTIONS.end()));
    // Comes after the analytics set-up, because the hook sends its records there.
    InstallLogHook();
    Korvo::AdControl& ads = Korvo::AdControl::instance();
    ads.Init(std::make_unique<Korvo::AdServiceHalvoren>(),
             Korvo::AdControl::Options(Constants::AD_OPTIONS.begin(), Constants::AD_OPTIONS.end()), false,
             true);
    ads.SetFirstBannerDelay(GameSettings::instance().firstBannerDelay());
    Korvo::RateControl::instance().Init(GameSettings::instance().buildNumber());
    Korvo::AchieveControl::instance().Init();
    AchieveHelper::Init();
    LinkServices();
    // Called for its effect alone: it makes the saved player data, which needs the links filled
    // just above.
    GameData::instance();
    Korvo::LanguageSettings::instance().Init();
    // The ad stand-in's card asks on every frame, so a change of language reaches it at once.
    Engine::AdPlaceholderView::SetTexts([] {
        Engine::AdPlaceholderView::Texts texts;
        texts.sampleVideo = Korvo::Localization2::Get("@AD_SAMPLE_VIDEO");
        texts.sampleAd = Korvo::Localization2::Get("@AD_SAMPLE_AD");
        texts.rewardIn = Korvo::Localization2::Get("@AD_REWARD_IN");
        texts.closesIn = Korvo::Localization2::Get("@AD_CLOSES_IN");
        return texts;
    });
    // The test runs at each request, so a no-ads purchase made later counts without setting it
    // again.
    Korvo::UISpan::hasBanner = [] { return !GameData::instance().IsPurchasedNoAds(); };
}

void G::LinkServices() {
    ServiceLinks& links = ServiceLinks::Get();
    links.leaderScoreId = std::string(SocialAchieveKeys::LEADER_SCORE);
    links.newUnlockedRewards = [] {
        // GetNewUnlocked gives nullopt when there is nothing new, while the link returns a plain
        // list, so that case becomes an empty vector.
        return AchieveHelper::GetNewUnlocked().value_or(std::vector<std::int32_t>{});
    };
    // Clears just these five flags; mode, skipStageId and waitSceneLoaging keep their values, so
    // the chosen mode survives.
    links.clearGameFlags = [] {
        Game::isStarted = false;
        Game::willDie = false;
        Game::continueCount = 0;
        Game::continuedByAd = false;
        Game::passInterstitial = false;
    };
}

void G::InitEngineSetting_Mobile() {
    Engine::Screen::SetVSyncCount(0);
    Engine::Screen::SetTargetFrameRate(60);
}

void G::InitEngineSetting_Mobile_Android() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    int targetWidth = 0;
    // A width of exactly 1080 falls into the second case and becomes 720; 720 or less returns with
    // the resolution untouched.
    if (width > 1080)
        targetWidth = 1080;
    else if (width >= 721)
        targetWidth = 720;
    else
        return;
    // The product is formed in long long so that it cannot overflow an int, and the division drops
    // the fraction: 828 x 1792 becomes 720 x 1558. The width is at least 721 here, so it is never
    // zero.
    const int targetHeight = static_cast<int>(static_cast<long long>(targetWidth) * height / width);
    Engine::Screen::SetResolution(targetWidth, targetHeight, true);
}

void G::InstallLogHook() {
    LogMemory& memory = Memory();
    // An id of 0 means no listener; any other value makes a second call do nothing, so a message
    // is not handled twice.
    if (memory.listener != 0)
        return;
    memory.listener = Engine::Log::AddListener(
        [](Engine::Log::Level level, std::string_view message, std::string_view stack) {
            if (level == Engine::Log::Level::Error)
                OnLogMessageReceived(message, stack, LogType::Error);
            else if (level == Engine::Log::Level::Exception)
                OnLogMessageReceived(message, stack, LogType::Exception);
        });
}

void G::OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogType type) {
    // Repeats the listener's own filter, because this method is public and can be called with any
    // kind.
    if (type != LogType::Error && type != LogType::Exception)
        return;
    // The lines logged below contain "Stale touch" themselves and would pass the filter again
    // without end. The flag is per thread, so messages from other threads are still handled
    // meanwhile.
    if (insideHook)
        return;
    // The stack is part of the text: the phrase may stand in either part, and the same message
    // with another stack counts as a distinct text.
    const std::string text = fmt::format("{}: {}\n{}", TypeName(type), condition, stackTrace);
    if (text.find("Stale touch") == std::string::npos)
        return;
    insideHook = true;
    // Clears the flag on every way out, including the early return for a known text and an
    // exception.
    struct Guard {
        ~Guard() { insideHook = false; }
    } guard;
    // Written before the duplicate test, so a repeated text is logged each time though it is
    // recorded once, and before the mutex is taken, so logging does not run under it.
    Engine::Log::Error(Engine::SceneManager::ActiveName());
    Engine::Log::Error(text);
    LogMemory& memory = Memory();
    std::lock_guard lock(memory.lock);
    if (std::find(memory.texts.begin(), memory.texts.end(), text) != memory.texts.end())
        return;
    // Recorded while the lock is held, so two threads with the same text cannot both pass the test
    // above and report it twice.
    Korvo::AnalyticControl::RecordCustomException(TypeName(type), condition, stackTrace);
    memory.texts.push_back(text);
    // The eleventh text pushes out the oldest. A text dropped this way is reported anew if it
    // turns up again.
    if (memory.texts.size() > kMaxLogs)
        memory.texts.erase(memory.texts.begin());
}

void G::OnStoreInitialized(bool /*success*/) {}

void G::OnPurchaseRestored(std::string_view id) {
    if (id != "no_ads")
        return;
    GameData::instance().ToggleNoAds(true);
    Korvo::AdControl::instance().HideBanner(true);
    // Only the notice needs a controller; without one the purchase is still restored and the
    // banner hidden.
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
        navigation->PushPanel("product_restored", Korvo::PanelBackdropType::None);
}

std::vector<std::string> G::logs() {
    LogMemory& memory = Memory();
    std::lock_guard lock(memory.lock);
    // The copy is made before the lock is released, so later messages do not change the caller's
    // list.
    return memory.texts;
}

void G::ResetForTests() {
    isFirstLoaded = true;
    isInited = false;
    usePausePanel = false;
    isPaused = false;
    isOpenedAds = false;
    LogMemory& memory = Memory();
    // Clearing the id alone would leave the old listener registered, and the next set-up would add
    // a second one beside it.
    if (memory.listener != 0)
        Engine::Log::RemoveListener(memory.listener);
    std::lock_guard lock(memory.lock);
    memory.listener = 0;
    memory.texts.clear();
    // The banner predicate asks the saved player data, which a fresh world no longer has.
    Korvo::UISpan::hasBanner = [] { return true; };
    Game::ResetForTests();
}

}  // namespace Tallyplunk
