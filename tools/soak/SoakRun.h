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
#include "tools/soak/SoakPlanner.h"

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
    /// Of those, the careless player's.
    std::uint64_t carelessActions = 0;
    int maxStage = 0;
    /// The games that reached a late stage (12 or more).
    int lateGames = 0;
    int restarts = 0;
    int sceneChanges = 0;
    int failures = 0;
    /// The seed, the action number, the actions since the last restart and the state.
    std::string failure;

    nlohmann::ordered_json ToJson() const {
        return nlohmann::ordered_json{{"game_hours", gameHours}, {"real_seconds", realSeconds},
                                      {"actions", actions},      {"careless_actions", carelessActions},
                                      {"max_stage", maxStage},   {"late_games", lateGames},
                                      {"restarts", restarts},    {"scene_changes", sceneChanges},
                                      {"failures", failures}};
    }
};

/// A long, seeded run of the real game that must never get stuck or go wrong. It plays in
/// segments, each a fresh start of the game over the same data folder with its own choice of
/// the cash-reward service (open or closed) and of how ads end. A greedy player alternates
/// with a careless one that presses any button in reach, taps any column, drags, goes back,
/// suspends and resumes, at any frame; how often each acts is drawn anew for every game, so
/// that some games are played well into the late stages and others carelessly (a game that
/// reaches stage 30 is played carelessly from then on, until it ends). The greedy
/// player drops where the board left after the falling block and the next one shown is best
/// (`SoakPlanner.h`), bombs the worst level when the board is nearly full (buying a bomb for
/// a video once a stage), shuffles as the last resort, and revives by video or coins. After
/// every action the board must be consistent, no balance negative and no error logged; every
/// burst of actions ends with the game waiting for the player again within the driver's
/// bound. A restart must find the progress stored before it. The run stops at the first
/// failure.
class SoakRun {
public:
    using Json = nlohmann::ordered_json;

    explicit SoakRun(SoakOptions given) : options(std::move(given)), random(options.seed) {
        greedyShare = Choose<double>({0.95, 0.7, 0.3});
    }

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
    static constexpr int blockType = 0;
    static constexpr int raiseTopType = -15;
    // From here on the goal is 17 or more: past the stage skips and the growing clear tips.
    static constexpr int lateStage = 12;
    static constexpr int handOverStage = 30;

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
            const int stage = board.value("stage", 0), score = board.value("score", 0);
            summary.maxStage = std::max(summary.maxStage, stage);
            // A new game (the score or the stage fell back) is played with a new care.
            if (stage > 0 && (stage < gameStage || score < gameScore)) {
                greedyShare = Choose<double>({0.95, 0.7, 0.3});
                gameLate = false;
            }
            if (stage >= lateStage && !gameLate) {
                gameLate = true;
                ++summary.lateGames;
            }
            // A game played well this far is left to the careless player, so that games still
            // end and careless input meets late boards too.
            if (stage >= handOverStage)
                greedyShare = std::min(greedyShare, 0.3);
            if (stage != gameStage)
                bombBought = false;
            if (stage > 0) {
                gameStage = stage;
                gameScore = score;
            }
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

    // The board as the player reads it: blocks and raise-tops; coins and chests let a falling
    // block through.
    static PlannedBoard ReadBoard(const Json& board) {
        PlannedBoard planned(board.value("goal", 0));
        for (const Json& unit : board["units"]) {
            const int type = unit[0], level = unit[1], x = unit[2], y = unit[3];
            if (type == blockType)
                planned.Put(x, y, level);
            else if (type == raiseTopType)
                planned.Put(x, y, PlannedBoard::raiseTop);
        }
        return planned;
    }

    // What a unit of the list does to the board when it lands: a block's level, a raise-top, or
    // nothing for the kinds a block passes through.
    static std::optional<int> Landed(const Json& unit) {
        const int type = unit[0], level = unit[1];
        if (type == blockType)
            return level;
        if (type == raiseTopType)
            return PlannedBoard::raiseTop;
        return std::nullopt;
    }

    // The columns the falling unit can be slid to from where it is: a full column stops it.
    static std::vector<int> Reachable(const PlannedBoard& board, int from) {
        std::vector<int> reach;
        for (int x = 0; x < columns; ++x) {
            bool open = true;
            for (int between = std::min(x, from); between <= std::max(x, from) && open; ++between)
                open = board.HasRoom(between);
            if (open)
                reach.push_back(x);
        }
        return reach;
    }

    // The column that leaves the best board after the falling unit and the next one shown;
    // a unit that leaves nothing standing goes where the most room is.
    std::string GreedyColumn(const Json& board) {
        const PlannedBoard planned = ReadBoard(board);
        const Json& current = board["current"];
        const std::vector<int> reach = Reachable(planned, current[2]);
        std::optional<int> next;
        if (!board["queue"].empty())
            next = Landed(board["queue"][0]);
        std::optional<int> chosen;
        if (const std::optional<int> falling = Landed(current))
            chosen = BestColumn(planned, *falling, next, reach);
        if (!chosen) {
            int lowest = -1;
            for (int x : reach)
                if (lowest < 0 || planned.Landing(x) > planned.Landing(lowest))
                    lowest = x;
            if (lowest >= 0)
                chosen = lowest;
        }
        return "column " + std::to_string(chosen ? *chosen : Between(0, columns - 1));
    }

    // When the board is close to full, the bomb on the level whose loss leaves the best board,
    // else a shuffle as the last resort: the button to press, with the bomb's target kept for
    // the item screen.
    std::optional<std::string> RescueItem(const Json& state) {
        const Json& board = state["board"];
        const PlannedBoard planned = ReadBoard(board);
        int open = 0;
        for (int x = 0; x < columns; ++x)
            open += planned.HasRoom(x) ? 1 : 0;
        if (open > 2 && planned.Empty() > 6)
            return std::nullopt;
        const std::vector<std::string> buttons = state["buttons"].get<std::vector<std::string>>();
        auto listed = [&](const std::string& name) {
            return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
        };
        // The bomb's button comes first while bombs are held; the shuffle's follows it.
        const bool haveBombs = state.value("bombs", 0) > 0;
        if (haveBombs && listed("btnUse")) {
            bombTarget = BestBombTarget(board);
            if (bombTarget)
                return "press btnUse";
        }
        if (!haveBombs && !bombBought && listed("btnBuy"))
            return "press btnBuy";
        if (open <= 1 && state.value("shuffles", 0) > 0) {
            const std::string shuffle = haveBombs ? "btnUse#2" : "btnUse";
            if (listed(shuffle))
                return "press " + shuffle;
        }
        return std::nullopt;
    }

    // On the item screen: the bomb goes on the block planned for it, or on the best there is
    // now where the screen was opened by chance; a shuffle takes a tap on any unit. Nothing
    // to aim at cancels.
    std::string ItemTap(const Json& state) {
        const std::vector<std::string> buttons = state["buttons"].get<std::vector<std::string>>();
        const bool bomb = std::find(buttons.begin(), buttons.end(), "btnItemBomb") != buttons.end();
        std::optional<std::pair<int, int>> planned = bombTarget;
        bombTarget.reset();
        const Json& board = state["board"];
        if (!board.is_object())
            return "press btnClose";
        if (bomb) {
            if (!planned)
                planned = BestBombTarget(board);
            if (!planned)
                return "press btnClose";
            return "cell " + std::to_string(planned->first) + " " + std::to_string(planned->second);
        }
        for (const Json& unit : board["units"])
            if (unit[3].get<int>() >= 1)
                return "cell " + unit[2].dump() + " " + unit[3].dump();
        return "press btnClose";
    }

    // The cell of a block whose level, taken off the board, leaves it best.
    std::optional<std::pair<int, int>> BestBombTarget(const Json& board) {
        const PlannedBoard planned = ReadBoard(board);
        std::optional<std::pair<int, int>> best;
        double bestWorth = -1e18;
        for (const Json& unit : board["units"]) {
            const int type = unit[0], level = unit[1], x = unit[2], y = unit[3];
            if (type != blockType || y < 1)
                continue;
            PlannedBoard after = planned;
            after.Clear(level);
            const double worth = after.Worth();
            if (worth > bestWorth) {
                bestWorth = worth;
                best = std::pair{x, y};
            }
        }
        return best;
    }

    // The game-over popup: a revive by video first, then by coins, each tried once; else on.
    std::string Revive(const std::vector<std::string>& buttons) {
        for (const char* name : {"btnAd", "btnCoin", "btnCoinOnly"})
            if (std::find(buttons.begin(), buttons.end(), name) != buttons.end() &&
                std::find(reviveTried.begin(), reviveTried.end(), name) == reviveTried.end()) {
                reviveTried.emplace_back(name);
                return std::string("press ") + name;
            }
        return {};
    }

    // One action of the greedy or the careless player, then its checks. A wait is cut short where the run's
    // time ends sooner.
    void Act(bool greedy, int framesLeft) {
        std::optional<Json> state = latest ? latest : Observe();
        if (!state)
            return;
        ++summary.actions;
        if (!greedy)
            ++summary.carelessActions;
        const Json& board = (*state)["board"];
        std::vector<std::string> buttons = (*state)["buttons"].get<std::vector<std::string>>();
        const bool onBoard = board.is_object() && board.value("canAct", false) &&
                             !board["current"].is_null() && (*state)["panels"].size() == 1;
        bool burst = false;
        auto listed = [&](const std::string& name) {
            return std::find(buttons.begin(), buttons.end(), name) != buttons.end();
        };
        const std::string top =
            (*state)["panels"].empty() ? std::string() : (*state)["panels"].back().get<std::string>();
        if (onBoard || (top == "game_over" && board.is_object() && board["units"] != reviveBoard)) {
            reviveTried.clear();
            reviveBoard = board.is_object() ? board["units"] : Json();
        }
        if (greedy) {
            // An item button that did not open the item screen (the board was not ready for
            // it) is not pressed twice running: the falling block is dropped instead.
            std::optional<std::string> item = onBoard && !itemPressed ? RescueItem(*state) : std::nullopt;
            itemPressed = item.has_value();
            std::string chosen;
            if (top == "item_use") {
                chosen = ItemTap(*state);
            } else if (top == "item_buy" && !bombBought && listed("btnAd")) {
                // A bomb for a video, once a stage.
                bombBought = true;
                chosen = "press btnAd";
            } else if (top == "game_over") {
                chosen = Revive(buttons);
            }
            if (!chosen.empty()) {
                Do(chosen);
            } else if (item) {
                Do(*item);
            } else if (onBoard) {
                Do(GreedyColumn(board));
            } else {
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
    // How often the greedy player acts in the game under way, and where that game stands.
    double greedyShare = 0.95;
    int gameStage = 0;
    int gameScore = 0;
    bool gameLate = false;
    // The block the greedy player means to bomb once the item screen is up.
    std::optional<std::pair<int, int>> bombTarget;
    // Whether a bomb was bought for a video in this stage.
    bool bombBought = false;
    // Whether the greedy player's last action pressed an item button.
    bool itemPressed = false;
    // The revives tried on the game-over popup now open, and the board it opened over (a
    // revive that ends again in a full board opens a new popup over another board).
    std::vector<std::string> reviveTried;
    Json reviveBoard;
};

}  // namespace Tools::Soak
