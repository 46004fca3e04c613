#pragma once

#include "game/core/startup/SceneBase.h"

namespace Tallyplunk {

/// The scene component of the splash: applies the sound settings, and on resume does nothing
/// while an ad or store screen is open.
class SceneSplash : public SceneBase {
public:
    static void Describe(Engine::Fields<SceneSplash>& fields) { SceneBase::Describe(fields); }

protected:
    void OnAwake() override;
    void ProcApplicationResume() override;
};

}  // namespace Tallyplunk
