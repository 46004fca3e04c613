/*
 * Turns one line of text into game input, frames or a query, and answers it with one JSON object.
 * The constructor sets up logging, platform settings and the host but does not start the game; the
 * first command that needs it does so through EnsureStarted, which is why pref and record are
 * accepted only before that. Pointer and key commands queue events and step the host so that the
 * game handles them. What is on screen comes from the installed probe, and logged errors gather
 * under a mutex until a state command hands them over.
 */
#include "tools/driver/DriverSession.h"

#include <charconv>
#include <sstream>

#include "framework/services/EncryptedPrefs.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/tables/SceneInfos.h"
#include "platform/audio/AudioManager.h"
#include "platform/device/Log.h"
#include "platform/device/Reachability.h"
#include "platform/input/ApplicationEvents.h"
#include "platform/input/Input.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/scene/Scene.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

std::unique_ptr<GameProbe>& InstalledProbe() {
    static std::unique_ptr<GameProbe> probe;
    return probe;
}

template <class N>
bool ParseNumber(const std::string& text, N& value) {
    // The whole text must be used up: "12" passes, "12x" and an empty string fail, as does a value
    // too large for N. A failed call may still have written to value ("12x" leaves 12), so callers
    // must go by the result.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Splits a command into its word and the rest; the rest of `pref KEY text TEXT` keeps its spaces.
std::vector<std::string> Words(const std::string& line, std::size_t keep) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        if (at >= line.size())
            break;
        // With keep = 4, "pref KEY text a b c" gives "pref", "KEY", "text" and "a b c". With keep
        // = 0 this test cannot hold, so the line is split at every space.
        if (words.size() + 1 == keep) {
            words.push_back(line.substr(at));
            break;
        }
        std::size_t end = line.find(' ', at);
        words.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
        at = end == std::string::npos ? line.size() : end;
    }
    return words;
}

// Counted in frames, not clock time: 3600 frames, which are 60 s at 60 frames a second. Both
// settle and scene stop waiting at this limit.
constexpr int settleLimitFrames = 60 * 60;

}  // namespace

void GameProbe::Install(std::unique_ptr<GameProbe> probe) {
    InstalledProbe() = std::move(probe);
}
GameProbe* GameProbe::Current() {
    return InstalledProbe().get();
}

// Reads the flags from left to right and writes each into options at once, so after an error those
// before it are already set. An empty result means success; a string is the reason for the
// refusal. Fields whose flag is absent keep their value.
std::optional<std::string> DriverOptions::Parse(const std::vector<std::string>& arguments,
                                                DriverOptions& options) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments[++i];
        };
        if (flag == "--offline") {
            options.offline = true;
            continue;
        }
        auto given = value();
        if (!given)
            return flag + " wants a value";
        if (flag == "--data") {
            options.dataFolder = *given;
        } else if (flag == "--seed") {
            if (!ParseNumber(*given, options.seed))
                return "--seed wants a whole number";
        } else if (flag == "--size") {
            // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because
            // "960x2" is no whole number. Sides under 16 are refused.
            auto cross = given->find('x');
            if (cross == std::string::npos || !ParseNumber(given->substr(0, cross), options.width) ||
                !ParseNumber(given->substr(cross + 1), options.height) || options.width < 16 ||
                options.height < 16)
                return "--size wants WIDTHxHEIGHT";
        } else if (flag == "--locale") {
            options.locale = *given;
        } else if (flag == "--now") {
            std::int64_t now = 0;
            if (!ParseNumber(*given, now))
                return "--now wants Unix seconds";
            options.now = now;
        } else if (flag == "--publisher") {
            if (*given != "open" && *given != "closed")
                return "--publisher is open or closed";
            options.publisher = *given;
        } else if (flag == "--ads") {
            if (*given != "complete" && *given != "early-close" && *given != "no-fill")
                return "--ads is complete, early-close or no-fill";
            options.ads = *given;
        } else {
            return "unknown option " + flag;
        }
    }
    if (options.dataFolder.empty())
        return "--data DIR is needed";
    return std::nullopt;
}

// Only stores the start function, so that a probe can be installed and prefs written between
// construction and the first frame.
DriverSession::DriverSession(const DriverOptions& given, std::function<void()> startGame)
    : options(given), start(std::move(startGame)) {
    // Registered first, so that errors logged while the settings and the host are set up are kept
    // too. The list is shared with State, hence the lock in the callback.
    logListener = Engine::Log::AddListener(
        [this](Engine::Log::Level level, std::string_view message, std::string_view) {
            if (level < Engine::Log::Level::Error)
                return;
            std::lock_guard guard(errorsLock);
            errors.emplace_back(message);
        });
    Engine::Reachability::SetOffline(options.offline);
    // Changes a copy of the current settings, so fields not named here stay as they are; an ad
    // outcome that does not parse keeps the current one as well.
    Engine::PublisherSettings publisher = Engine::PublisherSettings::Current();
    publisher.cashServiceOpens =
        Engine::PublisherSettings::ParseCashService(options.publisher).value_or(true);
    publisher.ads = Engine::PublisherSettings::ParseAdOutcome(options.ads).value_or(publisher.ads);
    Engine::PublisherSettings::Set(publisher);
    Engine::HostOptions host;
    host.dataFolder = options.dataFolder;
    host.seed = options.seed;
    host.now = options.now;
    host.locale = options.locale;
    host.width = options.width;
    host.height = options.height;
    this->host = std::make_unique<Engine::HeadlessHost>(host);
}

// The order matters: the host goes first, while the probe and the listener still exist, so errors
// logged during shutdown still find the list and its mutex. The listener captures this and must be
// removed before the members die.
DriverSession::~DriverSession() {
    host.reset();
    GameProbe::Install(nullptr);
    Engine::Log::RemoveListener(logListener);
}

Json DriverSession::Fail(const std::string& error) const {
    return Json{{"ok", false}, {"error", error}};
}

// The flag is set before start runs, so a start that throws is not tried again, and pref and
// record are refused from here on.
void DriverSession::EnsureStarted() {
    if (gameStarted)
        return;
    gameStarted = true;
    if (start)
        start();
}

// Starts the game even when frames is 0, so "step 0" starts it without asking for a frame.
void DriverSession::RunFrames(int frames) {
    EnsureStarted();
    host->Step(frames);
}

// Press and release are pushed for separate frames, so the game sees the pointer down for a frame
// before it lifts.
void DriverSession::Tap(float x, float y) {
    Engine::PointerEvent down;
    down.phase = Engine::PointerPhase::Down;
    down.x = x;
    down.y = y;
    Engine::Input::PushPointer(down);
    RunFrames(1);
    Engine::PointerEvent up = down;
    up.phase = Engine::PointerPhase::Up;
    Engine::Input::PushPointer(up);
    RunFrames(1);
}

void DriverSession::Drag(float fromX, float fromY, float toX, float toY) {
    Engine::PointerEvent event;
    event.phase = Engine::PointerPhase::Down;
    event.x = fromX;
    event.y = fromY;
    Engine::Input::PushPointer(event);
    RunFrames(1);
    // Six moves spread evenly, one frame each, the last one on the target: from x = 100 to 400
    // they are at 150, 200, 250, 300, 350 and 400. The release reuses that last position. With
    // press and release the drag takes eight frames.
    constexpr int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        event.phase = Engine::PointerPhase::Move;
        event.x = fromX + (toX - fromX) * static_cast<float>(i) / steps;
        event.y = fromY + (toY - fromY) * static_cast<float>(i) / steps;
        Engine::Input::PushPointer(event);
        RunFrames(1);
    }
    event.phase = Engine::PointerPhase::Up;
    Engine::Input::PushPointer(event);
    RunFrames(1);
}

bool DriverSession::Settle() {
    EnsureStarted();
    // The probe is asked before each step, so a game that already waits returns with no frame run.
    // It is fetched anew every time, which picks up one installed meanwhile; with none at all the
    // loop runs to the limit and gives false.
    for (int frame = 0; frame < settleLimitFrames; ++frame) {
        GameProbe* probe = GameProbe::Current();
        if (probe != nullptr && probe->WaitsForPlayer())
            return true;
        host->Step(1);
    }
    return false;
}

// Reading the state also uses it up: logged errors are cleared once listed, and the probe's events
// are those since the last call, so two state commands in a row do not show the same ones.
Json DriverSession::State() {
    EnsureStarted();
    GameProbe* probe = GameProbe::Current();
    Json state{{"ok", true}, {"frame", host->Frame()}, {"scene", Engine::SceneManager::ActiveName()}};
    if (probe != nullptr) {
        state["panels"] = probe->Panels();
        state["blocker"] = probe->Blocked();
        Json buttons = Json::array();
        for (const auto& button : probe->Buttons())
            buttons.push_back(button.name);
        state["buttons"] = buttons;
        state["texts"] = probe->Texts();
        // The counters are copied to the top level of the answer; one with the name of a field set
        // above would replace it.
        Json counters = probe->Counters();
        for (auto it = counters.begin(); it != counters.end(); ++it)
            state[it.key()] = *it;
        state["board"] = probe->Board();
        state["events"] = probe->TakeEvents();
    } else {
        // Without a probe these keys are still there, with empty values, so a reader need not test
        // for them; the counters are absent.
        state["panels"] = Json::array();
        state["blocker"] = false;
        state["buttons"] = Json::array();
        state["texts"] = Json::array();
        state["board"] = nullptr;
        state["events"] = Json::array();
    }
    state["sounds"] = Engine::AudioManager::TakePlayedSounds();
    {
        // Copy and clear happen under one lock, so an error logged in between is neither lost nor
        // listed twice.
        std::lock_guard guard(errorsLock);
        state["errors"] = errors;
        errors.clear();
    }
    return state;
}

Json DriverSession::Execute(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    auto words = Words(line, 0);
    if (words.empty())
        return Fail("empty command");
    const std::string& command = words[0];
    Json ok{{"ok", true}};
    try {
        if (command == "pref") {
            auto parts = Words(line, 4);
            if (gameStarted)
                return Fail("pref must come before the first frame");
            // Three parts pass only for text, which then stores an empty string; "pref KEY int"
            // lacks its number and is refused.
            if (parts.size() < 4 && !(parts.size() == 3 && parts[2] == "text"))
                return Fail("pref KEY int N | pref KEY text TEXT");
            const std::string& key = parts[1];
            if (parts[2] == "int") {
                int value = 0;
                if (!ParseNumber(parts[3], value))
                    return Fail("pref int wants a whole number");
                Korvo::EncryptedPrefs::SetInt(key, value);
            } else if (parts[2] == "text") {
                Korvo::EncryptedPrefs::SetString(key, parts.size() > 3 ? parts[3] : std::string());
            } else {
                return Fail("pref type is int or text");
            }
            return ok;
        }
        if (command == "record") {
            if (gameStarted)
                return Fail("record must come before the first frame");
            auto parts = Words(line, 2);
            GameProbe* probe = GameProbe::Current();
            if (probe == nullptr)
                return Fail("the game has no saved board");
            probe->StoreRecord(parts.size() > 1 ? parts[1] : std::string());
            return ok;
        }
        if (command == "step") {
            int frames = 0;
            if (words.size() != 2 || !ParseNumber(words[1], frames) || frames < 0)
                return Fail("step N");
            RunFrames(frames);
            return ok;
        }
        if (command == "settle")
            return Settle() ? ok : Fail("the game did not come to wait for the player within 60 s");
        if (command == "press") {
            if (words.size() != 2)
                return Fail("press NAME");
            EnsureStarted();
            GameProbe* probe = GameProbe::Current();
            if (probe != nullptr) {
                // Taps the first button with exactly this name. The list holds just those a tap
                // would reach, so a covered button counts as missing.
                for (const auto& button : probe->Buttons()) {
                    if (button.name == words[1]) {
                        Tap(button.x, button.y);
                        return ok;
                    }
                }
            }
            return Fail("no button " + words[1] + " in reach");
        }
        if (command == "tap") {
            float x = 0, y = 0;
            if (words.size() != 3 || !ParseNumber(words[1], x) || !ParseNumber(words[2], y))
                return Fail("tap X Y");
            Tap(x, y);
            return ok;
        }
        if (command == "column" || command == "cell" || command == "drag") {
            EnsureStarted();
            GameProbe* probe = GameProbe::Current();
            int a = 0, b = -1;
            bool parsed = command == "cell"
                              ? words.size() == 3 && ParseNumber(words[1], a) && ParseNumber(words[2], b)
                          : command == "drag"
                              ? words.size() == 3 && ParseNumber(words[1], a) && ParseNumber(words[2], b)
                              : words.size() == 2 && ParseNumber(words[1], a);
            if (!parsed)
                return Fail(command == "cell" ? "cell X Y" : command == "drag" ? "drag X1 X2" : "column X");
            if (command == "drag") {
                auto from = probe != nullptr ? probe->CellCentre(a, -1) : std::nullopt;
                auto to = probe != nullptr ? probe->CellCentre(b, -1) : std::nullopt;
                if (!from || !to)
                    return Fail("no such column");
                Drag(from->first, from->second, to->first, to->second);
                return ok;
            }
            auto at = probe != nullptr ? probe->CellCentre(a, command == "cell" ? b : -1) : std::nullopt;
            if (!at)
                return Fail(command == "cell" ? "no such cell" : "no such column");
            Tap(at->first, at->second);
            return ok;
        }
        if (command == "back") {
            Engine::Input::PushKey(Engine::Key::Back, true);
            RunFrames(1);
            Engine::Input::PushKey(Engine::Key::Back, false);
            RunFrames(1);
            return ok;
        }
        if (command == "suspend") {
            EnsureStarted();
            // Only a change is pushed, so repeated suspends send one pause. It is delivered here
            // because this command runs no frame.
            if (!suspended) {
                suspended = true;
                Engine::ApplicationEvents::PushPause(true);
                Engine::ApplicationEvents::DeliverPending();
            }
            return ok;
        }
        if (command == "resume") {
            EnsureStarted();
            if (suspended) {
                suspended = false;
                Engine::ApplicationEvents::PushPause(false);
            }
            RunFrames(1);
            return ok;
        }
        if (command == "shot") {
            auto parts = Words(line, 2);
            if (parts.size() != 2)
                return Fail("shot FILE");
            EnsureStarted();
            host->Shot(parts[1]);
            return ok;
        }
        if (command == "open") {
            // A development aid: opens any panel of the table by id on the current scene,
            // as a screen of the game would, so that it can be looked at and tried alone.
            auto parts = Words(line, 2);
            if (parts.size() != 2)
                return Fail("open PANEL");
            EnsureStarted();
            auto* navigation = Korvo::UINavigationController::instance();
            if (navigation == nullptr || navigation->PushPanel(parts[1]) == nullptr)
                return Fail("no such panel " + parts[1]);
            RunFrames(2);
            return ok;
        }
        if (command == "scene") {
            // A development aid: changes to any scene of the scene table, developer pages
            // included, as a button of the game would, and waits until it has loaded.
            if (words.size() != 2)
                return Fail("scene NAME");
            EnsureStarted();
            auto* navigation = Korvo::UINavigationController::instance();
            // The row is needed for the wait as well: it compares the active scene with the row's
            // sceneName, which may differ from the name typed.
            const Korvo::SceneInfo* row = Korvo::SceneInfos::instance()[words[1]];
            if (navigation == nullptr || row == nullptr)
                return Fail("no such scene " + words[1]);
            navigation->ChangeScene(words[1]);
            for (int frame = 0;
                 frame < settleLimitFrames && Engine::SceneManager::ActiveName() != row->sceneName; ++frame)
                host->Step(1);
            // After two more frames the active scene is tested again, so a wait that ran into the
            // limit is answered as a failure.
            RunFrames(2);
            return Engine::SceneManager::ActiveName() == row->sceneName ? ok : Fail("the scene did not load");
        }
        if (command == "state")
            return State();
    } catch (const std::exception& error) {
        // An exception thrown by a command becomes its failed answer, so the session can take the
        // next line.
        return Fail(error.what());
    }
    return Fail("unknown command " + command);
}

}  // namespace Tools
