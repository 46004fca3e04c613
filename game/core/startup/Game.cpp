/*
 * Sets, tests and resets the current game's flags, with the pause and ad state taken from G.
 */
#include "game/core/startup/Game.h"

#include "game/core/data/GameData.h"
#include "game/core/startup/G.h"

namespace Tallyplunk {

void Game::SetMode(GameMode gameMode, std::int32_t skipStage, bool clearData) {
    mode = gameMode;
    skipStageId = skipStage;
    // Comes after the mode and stage are stored, so whatever the clearing runs sees the new
    // choice.
    if (clearData)
        GameData::instance().ClearGameData();
}

bool Game::isPlaying() {
    return isStarted && !willDie && !G::isPaused && !G::isOpenedAds;
}

void Game::ResetForTests() {
    continueCount = 0;
    continuedByAd = false;
    passInterstitial = false;
    waitSceneLoaging = false;
    isStarted = false;
    willDie = false;
    mode = GameMode::Default;
    skipStageId = -1;
}

}  // namespace Tallyplunk
