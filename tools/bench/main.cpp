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
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/navigation/UINavigationController.h"
#include "platform/scene/Resources.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

// Every allocation of the process passes here; the figure is the difference across a frame.
std::atomic<std::uint64_t> allocationCount{0};

void* Allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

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
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

class Bench {
public:
    explicit Bench(const std::filesystem::path& folder) {
        options.dataFolder = folder.string();
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
    }

    bool Ok(const std::string& command) { return session->Execute(command).value("ok", false); }
    Json State() { return session->Execute("state"); }
    Engine::HeadlessHost& Host() { return session->Host(); }

    // Steps one frame and records its time and allocations.
    void Frame(std::vector<double>* times, std::uint64_t* allocations = nullptr) {
        const std::uint64_t before = allocationCount.load(std::memory_order_relaxed);
        const auto start = Clock::now();
        Host().Step(1);
        const auto took = Clock::now() - start;
        if (allocations != nullptr)
            *allocations = allocationCount.load(std::memory_order_relaxed) - before;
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

}  // namespace

int main() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tallyplunk-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);

    Json result;
    {
        Bench bench(folder);
        if (!bench.session->Started()) {
            std::fprintf(stderr, "tallyplunk-bench: the game could not start\n");
            return 1;
        }
        bench.Ok("record " + NearlyFullRecord());
        bench.Ok("pref _TUTORIAL int 1");
        bench.Ok("settle");
        bench.Ok("press btnPlay");
        bench.Ok("settle");

        // Draw calls of the full board with its display.
        result["board_draw_calls"] = bench.Host().Draw();

        // Play: drops into chosen columns, with the merges, effects and saves they bring.
        std::vector<double> frameTimes;
        std::uint64_t steadyAllocations = 0;
        int steadyFrames = 0;
        const auto playStart = Clock::now();
        int playedFrames = 0;
        for (int drop = 0; drop < 300 && playedFrames < 20000; ++drop) {
            Json state = bench.State();
            if (state["board"].is_null() || !state["board"].value("canAct", false)) {
                // A popup (stage clear, game over) or a resolve in progress: let it run.
                if (!bench.Ok("settle")) {
                    bench.Ok("back");
                }
                state = bench.State();
                if (state["board"].is_null())
                    break;
                if (!state["board"].value("canAct", false)) {
                    // A popup waits for a tap: take its first button.
                    const Json& buttons = state["buttons"];
                    if (!buttons.empty())
                        bench.Ok("press " + buttons.back().get<std::string>());
                    continue;
                }
            }
            const int x = ChooseColumn(state["board"]);
            bench.Ok("column " + std::to_string(x));
            // The frames until the board takes the next drop.
            Json before = bench.State()["board"];
            for (int f = 0; f < 240; ++f) {
                std::uint64_t allocations = 0;
                bench.Frame(&frameTimes, &allocations);
                ++playedFrames;
                Json after = bench.State()["board"];
                if (after.is_null())
                    break;
                // A frame in which the dropped block only moved down its column.
                const bool onlyFalls =
                    before.is_object() && after["units"] == before["units"] &&
                    after["queue"] == before["queue"] && after["current"].is_array() &&
                    before["current"].is_array() && after["current"][3] != before["current"][3] &&
                    after["current"][2] == before["current"][2] && after["score"] == before["score"];
                if (onlyFalls) {
                    steadyAllocations = std::max(steadyAllocations, allocations);
                    ++steadyFrames;
                }
                before = std::move(after);
                if (before.value("canAct", false))
                    break;
            }
        }
        const double playSeconds = std::chrono::duration<double>(Clock::now() - playStart).count();
        result["frame_p50_us"] = Percentile(frameTimes, 0.50);
        result["frame_p99_us"] = Percentile(frameTimes, 0.99);
        result["steady_frame_allocations"] = steadyFrames > 0 ? Json(steadyAllocations) : Json(nullptr);
        // The play loop also asks for the state after each frame; the speed counts only the
        // frames' own time, as a headless run without the driver would spend it.
        double frameSeconds = 0;
        for (double micros : frameTimes)
            frameSeconds += micros / 1e6;
        result["simulation_speed"] =
            frameSeconds > 0 ? static_cast<double>(frameTimes.size()) / 60.0 / frameSeconds : 0.0;
        result["played_frames"] = playedFrames;
        result["played_seconds_wall"] = playSeconds;
        result["steady_frames_seen"] = steadyFrames;

        // Every panel of the table, opened once on the board: the slowest frame of each opening.
        double slowest = 0;
        std::string slowestPanel;
        const Json table = Json::parse(Engine::Resources::ReadText("PanelTemplates", ".json"));
        for (const Json& entry : table["templates"]) {
            const std::string id = entry.value("name", "");
            auto* navigation = Korvo::UINavigationController::instance();
            if (id.empty() || navigation == nullptr)
                continue;
            navigation->PopToRootPanel();
            bench.Host().Step(1);
            const auto start = Clock::now();
            Korvo::UIPanelController* panel = navigation->PushPanel(id);
            double worst = Micros(Clock::now() - start);
            for (int f = 0; f < 3; ++f) {
                const auto frameStart = Clock::now();
                bench.Host().Step(1);
                worst = std::max(worst, Micros(Clock::now() - frameStart));
            }
            if (panel != nullptr && worst > slowest) {
                slowest = worst;
                slowestPanel = id;
            }
        }
        result["panel_open_max_ms"] = slowest / 1000.0;
        result["panel_open_slowest"] = slowestPanel;
    }
    std::filesystem::remove_all(folder);
    std::printf("%s\n", result.dump().c_str());
    return 0;
}
