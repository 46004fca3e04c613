#pragma once

#include "game/core/startup/SceneBase.h"

namespace Tallyplunk {

class PanelGame;

/// The scene component of the board's scene: resets the in-game data and pre-loads the ads on
/// waking; the back key and the resume notice go to the board, which saves and opens the pause
/// menu or the resume prompt. This scene never changes scene or quits on the back key.
class SceneGame : public SceneBase {
public:
    static void Describe(Engine::Fields<SceneGame>& fields) { SceneBase::Describe(fields); }

    /// The top popup's own back handling; with none, the board's pause while a game is started.
    void GoBack() override;

protected:
    void OnAwake() override;
    void ProcApplicationPause() override;
    void ProcApplicationResume() override;

private:
    /// Calls a step of the board when the board is the top panel of a started game.
    void TellBoard(void (PanelGame::*step)()) const;
};

}  // namespace Tallyplunk
