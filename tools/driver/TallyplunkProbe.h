#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "tools/driver/DriverSession.h"

namespace Tools {

/// The game's answer to the driver: the navigation stack of the current scene, the blocker,
/// the buttons a tap reaches through the real hit test, the visible labels, the counters of
/// the saved player data and the analytics events. The board fills in `BoardView` once it
/// exists; until then there is no board.
class TallyplunkProbe : public GameProbe {
public:
    /// What the board shows the driver; each empty function means "no board".
    struct BoardView {
        std::function<nlohmann::ordered_json()> state;
        std::function<std::optional<std::pair<float, float>>(int x, int y)> cellCentre;
        /// The board takes a drop now.
        std::function<bool()> takesDrop;
    };
    static BoardView& Board_();

    std::vector<std::string> Panels() const override;
    bool Blocked() const override;
    std::vector<Button> Buttons() const override;
    std::vector<std::string> Texts() const override;
    nlohmann::ordered_json Counters() const override;
    nlohmann::ordered_json Board() const override;
    std::optional<std::pair<float, float>> CellCentre(int x, int y) const override;
    nlohmann::ordered_json TakeEvents() override;
    bool WaitsForPlayer() const override;
    void StoreRecord(const std::string& text) const override;

    /// The game's start for the driver: installs this probe, then loads the first scene when
    /// the first frame is asked for.
    static void Install();
    static void StartGame();
};

}  // namespace Tools
