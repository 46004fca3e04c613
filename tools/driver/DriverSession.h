#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/host/HeadlessHost.h"

namespace Tools {

/// The driver's options, as its command line gives them.
struct DriverOptions {
    std::string dataFolder;
    std::uint32_t seed = 1;
    int width = 540;
    int height = 960;
    std::string locale = "en_US";
    std::optional<std::int64_t> now;
    bool offline = false;
    std::string publisher = "open";
    std::string ads = "complete";

    /// Reads `--data DIR [--seed N] ...`; the reason when the line does not parse.
    static std::optional<std::string> Parse(const std::vector<std::string>& arguments,
                                            DriverOptions& options);
};

/// What the game shows the driver: its panels, the buttons a tap would reach, the visible
/// texts, the counters and the board. The game installs one when it starts; until then the
/// driver answers with what the platform alone knows.
class GameProbe {
public:
    struct Button {
        std::string name;
        /// The middle of the button, in pixels from the top left.
        float x = 0;
        float y = 0;
    };

    virtual ~GameProbe() = default;
    virtual std::vector<std::string> Panels() const = 0;
    virtual bool Blocked() const = 0;
    virtual std::vector<Button> Buttons() const = 0;
    virtual std::vector<std::string> Texts() const = 0;
    /// Coins, items, level, cash and the saved record, as the state answer lists them.
    virtual nlohmann::ordered_json Counters() const = 0;
    /// The board, or null where there is none.
    virtual nlohmann::ordered_json Board() const = 0;
    /// The pixel of a board cell's middle (y = -1: the column's bottom cell); empty when
    /// there is no board or no such cell.
    virtual std::optional<std::pair<float, float>> CellCentre(int x, int y) const = 0;
    /// The analytics events since the last call, each [name, {parameters}].
    virtual nlohmann::ordered_json TakeEvents() = 0;
    /// The board takes a drop, or the top panel waits for the player.
    virtual bool WaitsForPlayer() const = 0;
    /// Stores the text as the saved board, enciphered as the game does.
    virtual void StoreRecord(const std::string& text) const = 0;

    static void Install(std::unique_ptr<GameProbe> probe);
    static GameProbe* Current();
};

/// One run of the real game on the headless host, driven by text commands: each command
/// gives one line of JSON. `Start` is the game's own start-up.
class DriverSession {
public:
    DriverSession(const DriverOptions& options, std::function<void()> start);
    ~DriverSession();

    /// Runs one command line and answers it.
    nlohmann::ordered_json Execute(const std::string& line);
    bool Started() const { return host != nullptr && host->Started(); }
    /// The host the game runs on, for tools that step and draw it themselves (the benchmark).
    Engine::HeadlessHost& Host() { return *host; }

private:
    nlohmann::ordered_json Fail(const std::string& error) const;
    nlohmann::ordered_json State();
    void EnsureStarted();
    void Tap(float x, float y);
    void Drag(float fromX, float fromY, float toX, float toY);
    void RunFrames(int frames);
    bool Settle();

    DriverOptions options;
    std::function<void()> start;
    std::unique_ptr<Engine::HeadlessHost> host;
    bool gameStarted = false;
    bool suspended = false;
    std::mutex errorsLock;
    std::vector<std::string> errors;
    std::uint64_t logListener = 0;
};

}  // namespace Tools
