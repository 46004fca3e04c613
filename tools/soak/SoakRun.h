#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace Tools::Soak {

/// What a soak run is asked to do.
struct SoakOptions {
    std::uint32_t seed = 1;
    /// Game time to play, over all segments.
    double gameHours = 1.0;
    /// The data folder the game stores into; every segment restarts over it.
    std::filesystem::path dataFolder;
    /// The game clock's start, in Unix seconds; it moves on with the game time played, so that
    /// restarts see the days pass as the player would.
    std::int64_t startTime = 1738281600;
    /// Called now and then with a line on the progress; may be empty.
    std::function<void(const std::string&)> progress;
    /// The most actions a segment plays before the game is restarted; the fewest is a sixth.
    int segmentActions = 400;
    /// When set and true, the run ends after the current segment, as if its time were up.
    const std::atomic<bool>* stop = nullptr;
};

/// The figures of a finished soak run, and the first failure's full account when there is one.
struct SoakSummary {
    double gameHours = 0;
    double realSeconds = 0;
    std::uint64_t actions = 0;
    int maxStage = 0;
    int restarts = 0;
    int sceneChanges = 0;
    int failures = 0;
    /// The seed, the action number, the actions since the last restart and the state.
    std::string failure;

    nlohmann::ordered_json ToJson() const {
        return nlohmann::ordered_json{{"game_hours", gameHours}, {"real_seconds", realSeconds},
                                      {"actions", actions},      {"max_stage", maxStage},
                                      {"restarts", restarts},    {"scene_changes", sceneChanges},
                                      {"failures", failures}};
    }
};

/// A long, seeded run of the real game that must never get stuck or go wrong. It plays in
/// segments, each a fresh start of the game over the same data folder with its own choice of
/// the cash-reward service (open or closed) and of how ads end. Within a segment a simple
/// greedy player (drop where equal blocks meet, else on the lowest column) alternates with a
/// careless one that presses any button in reach, taps any column, drags, goes back, suspends
/// and resumes, at any frame. After every action the board must be consistent, no balance
/// negative and no error logged; every burst of actions ends with the game waiting for the
/// player again within the driver's bound. A restart must find the progress stored before it.
/// The run stops at the first failure.
class SoakRun {
public:
    using Json = nlohmann::ordered_json;

    explicit SoakRun(SoakOptions given) : options(std::move(given)), random(options.seed) {}

    SoakSummary Run() {
        const auto began = std::chrono::steady_clock::now();
        const double targetSeconds = options.gameHours * 3600.0;
        double nextReport = 3600.0;
        std::optional<Json> before;
        for (int segment = 0; playedSeconds < targetSeconds && summary.failures == 0 && !Stopped();
             ++segment) {
            OpenSegment(segment);
            if (segment > 0)
                ++summary.restarts;
            if (summary.failures == 0 && before)
                CheckKept(*before);
            const int length =
                Between(std::max(1, options.segmentActions / 6), std::max(1, options.segmentActions));
            const double greedyShare = Choose<double>({0.95, 0.7, 0.3});
            for (int i = 0; i < length && summary.failures == 0; ++i) {
                if (segmentSeconds() + playedSeconds >= targetSeconds || Stopped())
                    break;
                const auto framesLeft =
                    static_cast<int>((targetSeconds - playedSeconds - segmentSeconds()) * framesPerSecond) +
                    1;
                Act(Chance(greedyShare), framesLeft);
            }
            if (summary.failures == 0) {
                // A phone's system ends a paused game; the pause notice is its chance to store.
                Do("suspend");
                before = Observe();
            }
            playedSeconds += segmentSeconds();
            CloseSegment();
            if (options.progress && playedSeconds >= nextReport) {
                nextReport = (static_cast<int>(playedSeconds / 3600.0) + 1) * 3600.0;
                options.progress("soak: " + std::to_string(playedSeconds / 3600.0) + " game hours, " +
                                 std::to_string(summary.actions) + " actions, stage " +
                                 std::to_string(summary.maxStage));
            }
        }
        summary.gameHours = playedSeconds / 3600.0;
        summary.realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        return summary;
    }

private:
    static constexpr int columns = 5;
    static constexpr int bottomRow = 7;
    static constexpr int framesPerSecond = 60;

    // Buttons that move the game on rather than off to the side: the greedy player takes
    // these first where the board does not take a drop.
    static const std::vector<std::string>& Onwards() {
        static const std::vector<std::string> names{"btnPlay",  "btnNext",   "btnContinue", "btnClaim",
                                                    "btnOk",    "btnClose",  "btnRestart",  "btnRetry",
                                                    "btnStart", "btnCollect"};
        return names;
    }

    bool Stopped() const { return options.stop != nullptr && options.stop->load(); }

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool Chance(double share) { return std::uniform_real_distribution<double>(0.0, 1.0)(random) < share; }
    template <class T>
    T Choose(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(Between(0, static_cast<int>(from.size()) - 1))];
    }

    double segmentSeconds() const {
        return session ? static_cast<double>(session->Host().Frame()) / framesPerSecond : 0.0;
    }

    void OpenSegment(int segment) {
        DriverOptions driver;
        driver.dataFolder = options.dataFolder.string();
        driver.seed = options.seed * 7919u + static_cast<std::uint32_t>(segment);
        driver.now = options.startTime + static_cast<std::int64_t>(playedSeconds);
        driver.publisher = Chance(0.5) ? "open" : "closed";
        driver.ads = Choose<std::string>({"complete", "early-close", "no-fill"});
        segmentHeader = "segment " + std::to_string(segment) + ": --data " + driver.dataFolder + " --seed " +
                        std::to_string(driver.seed) + " --now " + std::to_string(*driver.now) +
                        " --publisher " + driver.publisher + " --ads " + driver.ads;
        done.clear();
        lastScene.clear();
        latest.reset();
        session = std::make_unique<DriverSession>(driver, &TallyplunkProbe::StartGame);
        TallyplunkProbe::Install();
        if (!session->Started()) {
            Fail("the game did not start", Json());
            return;
        }
        if (Settled())
            Observe();
    }

    void CloseSegment() { session.reset(); }

    // Runs one driver command and keeps it in the list since the last restart.
    Json Do(const std::string& line) {
        latest.reset();
        done.push_back(line);
        return session->Execute(line);
    }

    // The state now, checked; null after a failure.
    std::optional<Json> Observe() {
        Json state = session->Execute("state");
        if (!state.value("ok", false)) {
            Fail("state did not answer", state);
            return std::nullopt;
        }
        const std::string scene = state.value("scene", "");
        if (!lastScene.empty() && scene != lastScene)
            ++summary.sceneChanges;
        lastScene = scene;
        if (!OnlyExpectedErrors(state)) {
            Fail("an error was logged", state);
            return std::nullopt;
        }
        for (const char* balance : {"coins", "bombs", "shuffles", "cash"})
            if (state.value(balance, 0) < 0) {
                Fail(std::string("negative ") + balance, state);
                return std::nullopt;
            }
        const Json& board = state["board"];
        if (board.is_object()) {
            if (!board.value("consistent", false)) {
                Fail("the board is not consistent", state);
                return std::nullopt;
            }
            summary.maxStage = std::max(summary.maxStage, board.value("stage", 0));
        }
        latest = state;
        return state;
    }

    // The board logs an error line when a queued item finds no column to enter by, and ends
    // the game over it by design; that line is expected once the board has no falling block
    // left (the game-over panel may wait behind a reward popup). Every other error line is a
    // failure.
    static bool OnlyExpectedErrors(const Json& state) {
        const Json& board = state["board"];
        const bool ended = board.is_object() && board["current"].is_null();
        for (const Json& line : state["errors"])
            if (!ended || line.get<std::string>() != "SpawnUnit({type}):: x == -1")
                return false;
        return true;
    }

    bool Settled() {
        Json answer = Do("settle");
        if (!answer.value("ok", false)) {
            Json state = session->Execute("state");
            Fail("the game did not come to wait for the player", state);
            return false;
        }
        return true;
    }

    // After a restart the stored balances and the player's level are at least as they were.
    void CheckKept(const Json& before) {
        std::optional<Json> after = Observe();
        if (!after)
            return;
        for (const char* counter : {"coins", "bombs", "shuffles", "userLevel"})
            if (after->value(counter, 0) < before.value(counter, 0)) {
                Fail(std::string("the restart lost ") + counter + " (was " +
                         std::to_string(before.value(counter, 0)) + ")",
                     *after);
                return;
            }
    }

    // The column where the current block lands beside the most equal blocks; else the lowest.
    std::string GreedyColumn(const Json& board) {
        int top[columns];
        std::fill(std::begin(top), std::end(top), bottomRow + 1);
        std::vector<std::vector<std::pair<int, int>>> cells(columns,
                                                            std::vector<std::pair<int, int>>(bottomRow + 2));
        for (const Json& unit : board["units"]) {
            const int type = unit[0], level = unit[1], x = unit[2], y = unit[3];
            if (x < 0 || x >= columns || y < 0 || y > bottomRow + 1)
                continue;
            cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = {type, level};
            if (type == 0)
                top[x] = std::min(top[x], y);
        }
        const Json& current = board["current"];
        const int type = current[0], level = current[1];
        int best = -1, bestScore = -1;
        for (int x = 0; x < columns; ++x) {
            const int y = top[x] - 1;
            if (y < 1)
                continue;
            auto at = [&](int cx, int cy) -> std::pair<int, int> {
                if (cx < 0 || cx >= columns || cy > bottomRow)
                    return {1, 0};
                return cells[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
            };
            auto count = [&](int wanted) {
                int found = 0;
                for (auto [cx, cy] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y + 1}})
                    found += at(cx, cy) == std::pair{type, wanted} ? 1 : 0;
                return found;
            };
            // Merges first, then a merge that leads on to the next, then a low landing; a
            // small block laid on a bigger one is fine, a big one burying a smaller is not.
            const int merges = count(level);
            const auto below = at(x, y + 1);
            int score = 10 * merges + (merges > 0 ? 3 * count(level + 1) : 0) + y;
            if (below.first == 0 && below.second > 0 && below.second < level)
                score -= 3;
            if (score > bestScore) {
                bestScore = score;
                best = x;
            }
        }
        return "column " + std::to_string(best < 0 ? Between(0, columns - 1) : best);
    }

    // One action of the greedy or the careless player, then its checks. A wait is cut short where the run's
    // time ends sooner.
    void Act(bool greedy, int framesLeft) {
        std::optional<Json> state = latest ? latest : Observe();
        if (!state)
            return;
        ++summary.actions;
        const Json& board = (*state)["board"];
        std::vector<std::string> buttons = (*state)["buttons"].get<std::vector<std::string>>();
        const bool onBoard = board.is_object() && board.value("canAct", false) &&
                             !board["current"].is_null() && (*state)["panels"].size() == 1;
        bool burst = false;
        if (greedy) {
            if (onBoard) {
                Do(GreedyColumn(board));
            } else {
                std::string chosen;
                for (const std::string& name : Onwards())
                    if (std::find(buttons.begin(), buttons.end(), name) != buttons.end()) {
                        chosen = name;
                        break;
                    }
                if (chosen.empty() && !buttons.empty())
                    chosen = Choose(buttons);
                Do(chosen.empty() ? std::string("back") : "press " + chosen);
            }
        } else {
            const int pick = Between(0, 99);
            if (pick < 35 && !buttons.empty())
                Do("press " + Choose(buttons));
            else if (pick < 55)
                Do("column " + std::to_string(Between(0, columns - 1)));
            else if (pick < 63)
                Do("drag " + std::to_string(Between(0, columns - 1)) + " " +
                   std::to_string(Between(0, columns - 1)));
            else if (pick < 67)
                Do("cell " + std::to_string(Between(0, columns - 1)) + " " +
                   std::to_string(Between(0, bottomRow)));
            else if (pick < 75)
                Do("back");
            else if (pick < 80) {
                Do("suspend");
                Do("step " + std::to_string(Between(0, 30)));
                Do("resume");
            } else if (pick < 85)
                Do("tap " + std::to_string(Between(0, 539)) + " " + std::to_string(Between(0, 959)));
            else if (pick < 97)
                Do("step " + std::to_string(std::min(framesLeft, Between(1, 600))));
            else
                Do("step " + std::to_string(std::min(framesLeft, Between(600, 7200))));
            // The careless player often acts again before the game has come to rest.
            burst = Chance(0.3);
        }
        if (!Observe())
            return;
        if (!burst && Settled())
            Observe();
    }

    void Fail(const std::string& what, const Json& state) {
        ++summary.failures;
        std::string text = "soak failure: " + what + "\nseed " + std::to_string(options.seed) + ", action " +
                           std::to_string(summary.actions) + ", " + segmentHeader +
                           "\nactions since the last restart:\n";
        for (const std::string& line : done)
            text += "  " + line + "\n";
        text += "state: " + state.dump() + "\n";
        summary.failure = text;
    }

    SoakOptions options;
    std::mt19937 random;
    SoakSummary summary;
    std::unique_ptr<DriverSession> session;
    double playedSeconds = 0;
    std::string segmentHeader;
    std::vector<std::string> done;
    std::string lastScene;
    // The state observed since the last command, when there is one.
    std::optional<Json> latest;
};

}  // namespace Tools::Soak
