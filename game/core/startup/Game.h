#pragma once

#include <cstdint>

#include "game/core/data/GameMode.h"

namespace Tallyplunk {

/// The flags and choices of the current game: whether a board game has started, its mode and
/// the stage to skip to. Plain static state that survives scene changes; the in-game reset of
/// the saved player data clears the per-game flags.
class Game {
public:
    static inline std::int32_t continueCount = 0;
    static inline bool continuedByAd = false;
    /// Set after a watched or paid reward; nothing holds an interstitial back by it.
    static inline bool passInterstitial = false;
    /// The board's start-up waits for the loading panel.
    static inline bool waitSceneLoaging = false;
    static inline bool isStarted = false;
    static inline bool willDie = false;
    static inline GameMode mode = GameMode::Default;
    /// The chosen stage-skip entry counted from 1; -1 or 0 for none.
    static inline std::int32_t skipStageId = -1;

    /// Sets the mode and the stage to skip to; with `clearData` the saved board is emptied too.
    static void SetMode(GameMode gameMode, std::int32_t skipStage, bool clearData);

    /// Started, not about to die, not paused and no ad or store screen open.
    static bool isPlaying();

    static void ResetForTests();
};

}  // namespace Tallyplunk
