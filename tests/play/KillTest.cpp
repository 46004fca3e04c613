// Kill tests: each event that moves coins, items, chefs, cash or progress is run in a child
// process that is killed outright after each of its frames; the game is then started again
// over the child's data folder, and what it holds must be the whole state from before the
// event or the whole state from after it, never a mix that loses or doubles something.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/board/UnitType.h"
#include "game/core/data/GameData.h"
#include "platform/device/Preferences.h"
#include "platform/publisher/QuarvSdk.h"
#include "platform/scene/FrameLoop.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace Tallyplunk {
namespace {

using Json = nlohmann::ordered_json;

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a run is many times slower: the children die only after the frames that
// wrote, which still reaches every stored state; the release build kills at every point.
constexpr bool kFewerPoints = true;
#else
constexpr bool kFewerPoints = false;
#endif

// A board full but for the spawn row, of blocks no two of which merge, on a stage whose goal
// is far above them, and a falling block: its drop ends the game.
std::string FullBoard() {
    std::string units;
    for (int y = 1; y < 8; ++y)
        for (int x = 0; x < 5; ++x)
            units += (units.empty() ? "" : ",") + std::string("0;") + std::to_string(3 + (x + 2 * y) % 5) +
                     ":" + std::to_string(x) + ":" + std::to_string(y);
    return "style?|5|12|0|1|0|0;8:2:0|" + units + "||0:8|3|0";
}

/// One event of the game, from a prepared data folder: the seed lines store what the event
/// needs, the preamble brings the game to the moment before it (and is never killed), the
/// steps make it happen.
struct Scenario {
    const char* name;
    std::vector<std::string> seed;
    std::vector<std::string> preamble;
    std::vector<std::string> steps;
    std::string publisher = "closed";
    /// The event happens on the board rather than at the title.
    bool onBoard = true;
    /// The restarted game is looked at on its board rather than at the title.
    bool looksOnBoard = true;
    /// The event deals the board anew at random, so that only the balances, the stage and the
    /// revives are compared, not where each block stands nor the coin units it makes.
    bool dealsAnew = false;
};

/// What a restarted game holds, in the terms the invariants speak of. Coins count with the
/// coin units on the board and in the queue, whose worth is the player's too; where a coin
/// unit or a block stands after a restart may differ by chance, so the board is compared by
/// its blocks alone.
struct Held {
    int coins = 0;
    /// The worth of the coin units on the board and in the queue.
    int coinUnits = 0;
    int chests = 0;
    int bombs = 0;
    int shuffles = 0;
    int cash = 0;
    std::vector<std::int32_t> chefs;
    int clearedGoal = 0;
    int stage = 0;
    std::string revives;
    std::vector<std::string> blocks;
    std::string top;
    bool waits = false;
    bool consistent = true;
    std::vector<std::string> errors;

    /// With `units`, the coin units count as coins and the chests as themselves; a board dealt
    /// anew at random makes its own, so that they are left out then.
    std::string Totals(bool units = true) const {
        std::string chefList;
        for (std::int32_t id : chefs)
            chefList += std::to_string(id) + " ";
        return "coins " + std::to_string(units ? coins + coinUnits : coins) + ", chests " +
               std::to_string(units ? chests : 0) + ", bombs " + std::to_string(bombs) + ", shuffles " +
               std::to_string(shuffles) + ", cash " + std::to_string(cash) + ", chefs [" + chefList +
               "], cleared goal " + std::to_string(clearedGoal) + ", stage " + std::to_string(stage) +
               ", revives " + revives;
    }
    std::string Board() const {
        std::string text = "blocks";
        for (const std::string& block : blocks)
            text += " " + block;
        return text;
    }
    std::string Describe() const { return Totals() + "; " + Board() + "; top " + top; }
};

std::string UnitText(const Json& unit) {
    std::string text;
    for (const Json& value : unit)
        text += (text.empty() ? "" : ":") + std::to_string(value.get<int>());
    return text;
}

/// One run of the game over a folder, as the driver runs it; no test assertions, so that a
/// child process can use it too.
class GameRun {
public:
    GameRun(const std::filesystem::path& folder, const Scenario& scenario) {
        Tools::DriverOptions options;
        options.dataFolder = folder.string();
        options.now = 1738281600;
        options.publisher = scenario.publisher;
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
    }
    bool Do(const std::string& line) {
        Json answer = session->Execute(line);
        if (!answer["ok"].get<bool>()) {
            const Json state = State();
            failure += line + ": " + answer.dump() + " (panels " + state["panels"].dump() + ", buttons " +
                       state["buttons"].dump() + ")\n";
            return false;
        }
        return true;
    }
    bool DoAll(const std::vector<std::string>& lines) {
        bool ok = true;
        for (const std::string& line : lines)
            ok = Do(line) && ok;
        return ok;
    }
    Json State() { return session->Execute("state"); }
    std::string Top() {
        Json panels = State()["panels"];
        return panels.empty() ? std::string() : panels.back().get<std::string>();
    }
    /// From the start to the title, past the daily greeting; with `board`, on into the board.
    void Enter(bool board) {
        Do("settle");
        CloseGreeting();
        if (!board)
            return;
        Do("press btnPlay");
        Do("settle");
        CloseGreeting();
    }
    /// Closes the daily greeting, and takes what a popup left open by the kill offers, as the
    /// player of the scenario would.
    void CloseGreeting() {
        for (int i = 0; i < 4; ++i) {
            const std::string top = Top();
            if (top == "halvoren_sign" || top == "stage_clear")
                Do("press btnClose");
            else if (top == "reward_chest")
                Do("back");
            else
                return;
            Do("settle");
        }
    }
    Held Look() {
        Held held;
        Json state = State();
        GameData& data = GameData::instance();
        held.coins = data.GetCoin();
        held.bombs = state["bombs"].get<int>();
        held.shuffles = state["shuffles"].get<int>();
        held.cash = Engine::Preferences::GetInt(Engine::QuarvSdk::CASH_KEY, 0);
        held.chefs = data.GetChefs();
        held.clearedGoal = data.GetLastClearedGoal();
        const std::string record = state["record"].get<std::string>();
        held.revives = record.empty() ? "none" : record.substr(record.rfind('|') + 1);
        held.top = state["panels"].empty() ? "" : state["panels"].back().get<std::string>();
        held.waits = Tools::GameProbe::Current() != nullptr && Tools::GameProbe::Current()->WaitsForPlayer();
        for (const Json& error : state["errors"])
            held.errors.push_back(error.get<std::string>());
        const Json& board = state["board"];
        if (board.is_object()) {
            held.stage = board["stage"].get<int>();
            held.consistent = board["consistent"].get<bool>();
            auto count = [&held](int type, int level) {
                if (type == static_cast<int>(UnitType::Coin))
                    held.coinUnits += level + 2;
                else if (type == static_cast<int>(UnitType::Chest))
                    ++held.chests;
            };
            for (const Json& unit : board["units"]) {
                count(unit[0].get<int>(), unit[1].get<int>());
                if (unit[0].get<int>() == static_cast<int>(UnitType::Block))
                    held.blocks.push_back(UnitText(unit));
            }
            std::sort(held.blocks.begin(), held.blocks.end());
            if (board["current"].is_array())
                count(board["current"][0].get<int>(), board["current"][1].get<int>());
            for (const Json& next : board["queue"])
                count(next[0].get<int>(), next[1].get<int>());
        }
        return held;
    }

    std::string failure;

private:
    std::unique_ptr<Tools::DriverSession> session;
};

/// Counts the frames of a run from the moment it is made, and tells which frames wrote to the
/// store and how many entries each wrote.
class FrameCounter {
public:
    FrameCounter() {
        hook = Engine::FrameLoop::AddPhaseHook(Engine::FrameLoop::Phase::EndOfFrame, [this] {
            ++frame;
            if (onFrame)
                onFrame(frame);
        });
        Engine::Preferences::SetCommitProbe([this](int written) {
            if (writes.empty() || writes.back().first != frame)
                writes.emplace_back(frame, 0);
            writes.back().second = written;
            if (onWrite)
                onWrite(frame, written);
        });
    }
    ~FrameCounter() {
        Engine::FrameLoop::RemovePhaseHook(hook);
        Engine::Preferences::SetCommitProbe(nullptr);
    }
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;

    int frame = 0;
    /// Each writing frame with the number of entries its commit wrote.
    std::vector<std::pair<int, int>> writes;
    /// Runs at the end of every frame, before its writes are committed.
    std::function<void(int frame)> onFrame;
    /// Runs inside a commit after each entry written.
    std::function<void(int frame, int written)> onWrite;

private:
    int hook = 0;
};

/// Where a child dies: after `frames` whole frames, or inside the commit of the next frame
/// after `entries` of its entries (0: between frames).
struct KillPoint {
    int frames = 0;
    int entries = 0;
};

class KillPlay : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("tallyplunk-kill-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path Copy(const std::filesystem::path& from, const std::string& name) {
        std::filesystem::path to = root / name;
        std::filesystem::remove_all(to);
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
        return to;
    }
    /// The seeded folder the scenario starts from.
    std::filesystem::path Seed(const Scenario& scenario) {
        std::filesystem::path folder = root / "seed";
        std::filesystem::remove_all(folder);
        GameRun run(folder, scenario);
        run.Do("pref _TUTORIAL__tutorial_show int 1");
        run.DoAll(scenario.seed);
        run.Do("step 1");
        EXPECT_EQ(run.failure, "");
        return folder;
    }
    /// What the game holds when started again over the folder.
    Held Restart(const std::filesystem::path& folder, const Scenario& scenario) {
        const std::filesystem::path look = Copy(folder, "look");
        GameRun run(look, scenario);
        run.Enter(scenario.looksOnBoard);
        return run.Look();
    }
    /// The scenario's preamble and steps over the folder, ended as a kill would end them after
    /// the steps have settled; the writing frames of the steps.
    std::vector<std::pair<int, int>> Reference(const std::filesystem::path& folder, const Scenario& scenario,
                                               int& frames) {
        GameRun run(folder, scenario);
        run.Enter(scenario.onBoard);
        EXPECT_TRUE(run.DoAll(scenario.preamble)) << run.failure;
        FrameCounter counter;
        EXPECT_TRUE(run.DoAll(scenario.steps)) << run.failure;
        run.Do("settle");
        frames = counter.frame;
        return counter.writes;
    }
    /// In a child process: the scenario over the folder, killed at the point.
    [[noreturn]] static void Child(const std::filesystem::path& folder, const Scenario& scenario,
                                   KillPoint point) {
        {
            GameRun run(folder, scenario);
            run.Enter(scenario.onBoard);
            run.DoAll(scenario.preamble);
            FrameCounter counter;
            counter.onFrame = [point](int frame) {
                if (point.entries == 0 && frame == point.frames + 1)
                    std::raise(SIGKILL);
            };
            counter.onWrite = [point](int frame, int written) {
                if (point.entries > 0 && frame == point.frames + 1 && written == point.entries)
                    std::raise(SIGKILL);
            };
            run.DoAll(scenario.steps);
            run.Do("settle");
            std::raise(SIGKILL);
        }
        std::_Exit(3);
    }
    /// Forks a child that runs the scenario over the folder and dies at the point.
    static pid_t Spawn(const std::filesystem::path& folder, const Scenario& scenario, KillPoint point) {
        const pid_t child = ::fork();
        if (child == 0)
            Child(folder, scenario, point);
        return child;
    }
    static bool Killed(pid_t child) {
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return false;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    /// The kill points: after every frame that wrote, inside each writing commit after its
    /// first entry, and every `stride` frames besides. Between writing frames the stored data
    /// does not change, so the stride only guards against writes the probe would miss.
    static std::vector<KillPoint> Points(const std::vector<std::pair<int, int>>& writes, int frames,
                                         int stride) {
        std::set<int> between;
        for (int frame = 0; frame <= frames; frame += stride)
            between.insert(frame);
        between.insert(frames);
        std::vector<KillPoint> points;
        if (kFewerPoints)
            between = {0, frames};
        for (const auto& [frame, entries] : writes) {
            between.insert(frame);
            if (!kFewerPoints)
                points.push_back({frame - 1, 1});
        }
        for (int frame : between)
            points.push_back({frame, 0});
        return points;
    }

    void Check(const Scenario& scenario, int stride) {
        SCOPED_TRACE(scenario.name);
        const auto began = std::chrono::steady_clock::now();
        const std::filesystem::path seed = Seed(scenario);
        const std::filesystem::path ready = Copy(seed, "ready");
        {
            GameRun run(ready, scenario);
            run.Enter(scenario.onBoard);
            ASSERT_TRUE(run.DoAll(scenario.preamble)) << run.failure;
        }
        const Held before = Restart(ready, scenario);
        int frames = 0;
        const std::filesystem::path done = Copy(seed, "done");
        const auto writes = Reference(done, scenario, frames);
        const Held after = Restart(done, scenario);
        ASSERT_NE(before.Describe(), after.Describe()) << "the event changes nothing";
        ASSERT_FALSE(writes.empty());
        const std::vector<KillPoint> points = Points(writes, frames, stride);
        // Two children die side by side; their folders are looked at one after the other.
        constexpr std::size_t together = 2;
        for (std::size_t first = 0; first < points.size(); first += together) {
            std::vector<std::pair<pid_t, std::filesystem::path>> children;
            for (std::size_t i = first; i < std::min(points.size(), first + together); ++i) {
                const std::filesystem::path folder = Copy(seed, "child" + std::to_string(i - first));
                children.emplace_back(Spawn(folder, scenario, points[i]), folder);
            }
            for (std::size_t i = 0; i < children.size(); ++i) {
                const KillPoint& point = points[first + i];
                SCOPED_TRACE("killed after frame " + std::to_string(point.frames) +
                             (point.entries > 0
                                  ? " inside the next commit after entry " + std::to_string(point.entries)
                                  : std::string()));
                ASSERT_TRUE(Killed(children[i].first));
                const Held held = Restart(children[i].second, scenario);
                auto same = [&scenario](const Held& a, const Held& b) {
                    return a.Totals(!scenario.dealsAnew) == b.Totals(!scenario.dealsAnew) &&
                           (scenario.dealsAnew || a.Board() == b.Board());
                };
                EXPECT_TRUE(same(held, before) || same(held, after))
                    << "held:   " << held.Describe() << "\nbefore: " << before.Describe()
                    << "\nafter:  " << after.Describe();
                EXPECT_TRUE(held.consistent);
                EXPECT_TRUE(held.waits) << held.Describe();
                EXPECT_TRUE(held.errors.empty()) << held.errors.front();
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::string writeList;
        for (const auto& [frame, entries] : writes)
            writeList += " " + std::to_string(frame) + "(" + std::to_string(entries) + ")";
        std::printf("[ kill ] before: %s\n[ kill ] after:  %s\n", before.Describe().c_str(),
                    after.Describe().c_str());
        std::printf("[ kill ] %s: %d frames, writes at%s; %zu kills in %.1f s\n", scenario.name, frames,
                    writeList.c_str(), points.size(), seconds);
    }

    std::filesystem::path root;
};

TEST_F(KillPlay, TheBoardsEventsLoseAndDoubleNothing) {
    const Scenario scenarios[] = {
        {"a merge chain of three, paid with a coin in the queue",
         {"record style?|1|6|0|1|0|0;1:2:0|0;3:0:7,0;2:0:6,0;1:0:5||0:3|3|0"},
         {},
         {"column 0"}},
        {"a coin under the dropped block",
         {"record style?|1|6|0|1|5|0;1:1:0|-11;1:1:7||0:2,0:2|3|0"},
         {},
         {"column 1"}},
        {"a chest under the dropped block, its reward shown and closed",
         {"record style?|1|6|0|1|5|0;1:1:0|-12;1:1:7||0:2,0:2|3|0"},
         {},
         {"column 1", "settle", "back"}},
        {"a bomb on a block of two",
         {"pref _ITEM_BOMB int 2", "record style?|1|6|0|1|5|0;1:1:0|0;2:0:7,0;2:3:7,0;3:4:7||0:2|3|0"},
         {},
         {"press btnUse", "settle", "cell 0 7"}},
        {"a shuffle",
         {"pref _ITEM_LEVEL_UP int 2", "record style?|1|6|0|1|7|0;1:2:0|0;2:0:7,0;4:4:7||0:3|3|0"},
         {},
         {"press btnUse#2", "settle", "cell 0 7"}},
        {"a stage clear and its reward",
         {"record style?|1|6|0|1|20|0;5:0:0|0;5:0:7,0;2:3:7||0:1|3|0"},
         {},
         {"column 0", "settle", "press btnClose"}},
    };
    for (const Scenario& scenario : scenarios)
        Check(scenario, 30);
}

TEST_F(KillPlay, PurchasesLoseAndDoubleNothing) {
    Scenario chef{"a chef bought in the shop",
                  {"pref _COIN int 1000"},
                  {},
                  {"press btnChef", "settle", "press btnCoin"}};
    chef.onBoard = chef.looksOnBoard = false;
    Check(chef, 30);
    Scenario revive{"a revive bought with coins",
                    {"pref _COIN int 1000", "pref _LAST_CLEARED_GOAL int 14", "record " + FullBoard()},
                    {"drag 2 2", "settle"},
                    {"press btnCoin"}};
    revive.dealsAnew = true;
    Check(revive, 30);
    Scenario skip{"a stage skip bought with coins",
                  {"pref _COIN int 1000", "pref _LAST_CLEARED_GOAL int 14"},
                  {"press btnPlay", "settle"},
                  {"press btnCoin_BuyStage2"}};
    skip.onBoard = false;
    Check(skip, 30);
}

TEST_F(KillPlay, ACashClaimLosesAndDoublesNothing) {
    Scenario claim{"the cash offer after a stage clear, claimed",
                   {"record style?|1|6|0|1|0|0;5:2:0|0;5:0:7||0:3|3|0"},
                   {"column 0", "settle", "press btnClose", "step 120", "settle"},
                   {"press btnClaimFree"},
                   "open"};
    Check(claim, 30);
}

}  // namespace
}  // namespace Tallyplunk
