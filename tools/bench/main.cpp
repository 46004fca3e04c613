// The benchmark: plays the real game on the headless host and prints one JSON object with
// the figures that the game's speed is judged by. It is a measurement, not a test: it never
// fails on a slow figure, and it prints what it measured on this machine.
//
//   frame_p50_us, frame_p99_us  update plus building the draw list, per frame, on a nearly full
//                               board with drops, merges and saving
//   steady_frame_allocations    the most heap allocations of a frame in which a dropped block
//                               only falls (nothing lands, merges or opens)
//   board_draw_calls            draw calls of a full board with its display
//   panel_open_max_ms           the slowest frame that opens a panel for the first time
//   simulation_speed            game seconds per real second, headless, while playing
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Under callgrind (--collect-atstart=no) only the measured frames are counted; elsewhere the
// toggles cost a few instructions. Without valgrind's header they are left out.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define BENCH_TOGGLE_COLLECT()
#endif

#include "framework/foundation/ObjectPool.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/scene/Resources.h"
#include "tests/support/CountingAllocator.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr int columns = 5;
constexpr int bottomRow = 7;

// Five rows of blocks under two free rows and the spawn row, no two equal neighbours, so
// that the board starts still and nearly every drop lands on a block it may merge with.
std::string NearlyFullRecord() {
    std::string units;
    for (int x = 0; x < columns; ++x) {
        for (int y = 3; y <= bottomRow; ++y) {
            const int level = 1 + (x * 2 + y * 3) % 5;
            if (!units.empty())
                units += ",";
            units += "0;" + std::to_string(level) + ":" + std::to_string(x) + ":" + std::to_string(y);
        }
    }
    return "style?|1|6|0|1|10|0;2:2:0|" + units + "||0:1,0:3,0:2|1|0";
}

double Micros(Clock::duration duration) {
    return std::chrono::duration<double, std::micro>(duration).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(std::nearbyint(fraction * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

class Bench {
public:
    explicit Bench(const std::filesystem::path& folder) {
        options.dataFolder = folder.string();
        // A fixed date, so that every run plays the same game (daily offers, timers).
        options.now = 1798761600;  // 2027-01-01
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
    }

    bool Ok(const std::string& command) { return session->Execute(command).value("ok", false); }
    Json State() { return session->Execute("state"); }
    Engine::HeadlessHost& Host() { return session->Host(); }

    // Steps one frame and records its time and allocations.
    void Frame(std::vector<double>* times, std::uint64_t* allocations = nullptr) {
        const std::uint64_t before = CountingAllocator::Count();
        const auto start = Clock::now();
        BENCH_TOGGLE_COLLECT();
        Host().Step(1);
        BENCH_TOGGLE_COLLECT();
        const auto took = Clock::now() - start;
        if (allocations != nullptr)
            *allocations = CountingAllocator::Count() - before;
        if (times != nullptr)
            times->push_back(Micros(took));
    }

    Tools::DriverOptions options;
    std::unique_ptr<Tools::DriverSession> session;
};

// The column a fair player drops into: one whose top block matches the falling one, else the
// one with the most room.
int ChooseColumn(const Json& board) {
    const Json& current = board["current"];
    const int level = current.is_array() ? current[1].get<int>() : 0;
    std::vector<int> top(columns, bottomRow + 1);
    std::vector<int> topLevel(columns, -1);
    for (const Json& unit : board["units"]) {
        const int x = unit[2].get<int>();
        const int y = unit[3].get<int>();
        if (x < 0 || x >= columns || y < 1)
            continue;
        if (y < top[x]) {
            top[x] = y;
            topLevel[x] = unit[1].get<int>();
        }
    }
    for (int x = 0; x < columns; ++x)
        if (topLevel[x] == level && top[x] > 1)
            return x;
    return static_cast<int>(std::max_element(top.begin(), top.end()) - top.begin());
}

// Starts a fresh game on the nearly full board, past the title.
std::unique_ptr<Bench> StartOnBoard(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto bench = std::make_unique<Bench>(folder);
    if (!bench->session->Started())
        return nullptr;
    bench->Ok("pref _TUTORIAL__tutorial_show int 1");
    bench->Ok("record " + NearlyFullRecord());
    bench->Ok("settle");
    const Json title = bench->State();
    if (!title["panels"].empty() && title["panels"].back() != "STATIC")
        bench->Ok("press btnClose");  // the daily sign-in of a later start
    bench->Ok("press btnPlay");
    bench->Ok("settle");
    return bench;
}

// The fullest column's free cells above its top block; a board with too little room left
// is dealt again, so that the figures stay those of a nearly full board in play.
int LeastRoom(const Json& board) {
    std::vector<int> top(columns, bottomRow + 1);
    for (const Json& unit : board["units"]) {
        const int x = unit[2].get<int>();
        if (x >= 0 && x < columns)
            top[x] = std::min(top[x], unit[3].get<int>());
    }
    return *std::min_element(top.begin(), top.end()) - 1;
}

// The button a player would take on a popup of the board: the one that goes on.
std::string GoOnButton(const Json& buttons) {
    for (const char* name : {"btnContinue", "btnClaim", "btnClose", "btnNext", "btnOk", "btnExit"})
        for (const Json& button : buttons)
            if (button == name)
                return name;
    // The top panel's buttons come first in the list.
    return buttons.empty() ? std::string() : buttons.front().get<std::string>();
}

// What a frame in which a dropped block only falls leaves as it was: the units on the board,
// the score, the falling block's kind and column, the panels, and the pooled units and
// effects in play. A frame that changes any of these landed, merged, opened or started
// something.
Json Stillness(Bench& bench) {
    Json state = bench.State();
    const Json& board = state["board"];
    if (!board.is_object())
        return nullptr;
    Json current = board["current"];
    if (current.is_array() && current.size() > 3)
        current.erase(3);  // its row changes as it falls
    return Json{{"units", board["units"]},   {"score", board["score"]},
                {"current", current},        {"canAct", board["canAct"]},
                {"panels", state["panels"]}, {"spawned", Korvo::ObjectPool::CountAllSpawned()}};
}

}  // namespace

int main(int argc, char** argv) {
    // --trace-steady writes the call stack of every allocation of the frames in which a
    // dropped block falls to standard error, marked by frame, to find what such a frame
    // allocates. --frames N measures N frames of play instead of 6000 (for a profiler's run).
    bool traceSteady = false;
    std::size_t measuredFrames = 6000;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--trace-steady") {
            traceSteady = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            measuredFrames = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: tallyplunk-bench [--trace-steady] [--frames N]\n");
            return 2;
        }
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tallyplunk-bench-" + std::to_string(::getpid()));

    Json result;
    std::unique_ptr<Bench> bench = StartOnBoard(folder);
    if (bench == nullptr) {
        std::fprintf(stderr, "tallyplunk-bench: the game could not start\n");
        return 1;
    }

    // Draw calls of the full board with its display.
    result["board_draw_calls"] = bench->Host().Draw();

    // Play: drops into chosen columns, with the merges, effects and saves they bring. Only
    // frames in which the board is the top panel count; popups are played through.
    std::vector<double> frameTimes;
    std::uint64_t steadyAllocations = 0;
    int steadyFrames = 0;
    int deals = 1;
    bool falling = false;
    frameTimes.reserve(measuredFrames);  // so that recording a frame's time allocates nothing
    for (std::size_t guard = 0; frameTimes.size() < measuredFrames && guard < measuredFrames * 7; ++guard) {
        Json state = bench->State();
        const Json& board = state["board"];
        const bool onBoard = state["scene"] == "Game" && board.is_object() && state["panels"].size() == 1;
        if (!onBoard) {
            if (state["scene"] != "Game" || board.is_null()) {
                bench.reset();
                bench = StartOnBoard(folder);
                ++deals;
            } else if (!bench->Ok("settle") || !bench->State()["buttons"].empty()) {
                const std::string button = GoOnButton(bench->State()["buttons"]);
                if (button.empty() || !bench->Ok("press " + button))
                    bench->Ok("back");
            }
            falling = false;
            continue;
        }
        if (board.value("canAct", false)) {
            if (LeastRoom(board) < 1) {
                bench.reset();
                bench = StartOnBoard(folder);
                ++deals;
                continue;
            }
            bench->Ok("column " + std::to_string(ChooseColumn(board)));
            falling = true;
            continue;
        }
        const Json before = Stillness(*bench);
        std::uint64_t allocations = 0;
        const bool trace = traceSteady && falling;
        if (trace)
            std::fprintf(stderr, "-- frame %zu\n", frameTimes.size());
        CountingAllocator::SetTracing(trace);
        bench->Frame(&frameTimes, &allocations);
        CountingAllocator::SetTracing(false);
        // The frames from a drop up to the first one that changes anything but the falling
        // block's row: from then on the block has landed, and its effects are starting.
        falling =
            falling && !before.is_null() && !before["canAct"].get<bool>() && Stillness(*bench) == before;
        if (falling) {
            if (trace && allocations > 0)
                std::fprintf(stderr, "-- steady frame %zu made %llu allocations\n", frameTimes.size() - 1,
                             static_cast<unsigned long long>(allocations));
            steadyAllocations = std::max(steadyAllocations, allocations);
            ++steadyFrames;
        }
    }
    double frameSeconds = 0;
    for (double micros : frameTimes)
        frameSeconds += micros / 1e6;
    result["frame_p50_us"] = Percentile(frameTimes, 0.50);
    result["frame_p99_us"] = Percentile(frameTimes, 0.99);
    result["steady_frame_allocations"] = steadyFrames > 0 ? Json(steadyAllocations) : Json(nullptr);
    result["panel_open_max_ms"] = 0.0;
    // Game seconds per second of the frames' own time, as a headless run spends it.
    result["simulation_speed"] =
        frameSeconds > 0 ? static_cast<double>(frameTimes.size()) / 60.0 / frameSeconds : 0.0;

    // Every panel of the table, opened once over the board: the slowest frame of each opening,
    // the push included.
    double slowest = 0;
    std::string slowestPanel;
    const Json table = Json::parse(Engine::Resources::ReadText("PanelTemplates", ".json"));
    for (const Json& entry : table["templates"]) {
        const std::string id = entry.value("name", "");
        auto* navigation = Korvo::UINavigationController::instance();
        if (id.empty() || navigation == nullptr)
            continue;
        navigation->PopToRootPanel();
        bench->Host().Step(1);
        const auto start = Clock::now();
        Korvo::UIPanelController* panel = navigation->PushPanel(id);
        double worst = Micros(Clock::now() - start);
        for (int f = 0; f < 3; ++f) {
            const auto frameStart = Clock::now();
            bench->Host().Step(1);
            worst = std::max(worst, Micros(Clock::now() - frameStart));
        }
        if (panel != nullptr && worst > slowest) {
            slowest = worst;
            slowestPanel = id;
        }
    }
    result["panel_open_max_ms"] = slowest / 1000.0;
    // Context for the figures above.
    result["measured_frames"] = frameTimes.size();
    result["steady_frames_seen"] = steadyFrames;
    result["boards_dealt"] = deals;
    result["panel_open_slowest"] = slowestPanel;
    bench.reset();
    std::filesystem::remove_all(folder);
    std::printf("%s\n", result.dump().c_str());
    return 0;
}
