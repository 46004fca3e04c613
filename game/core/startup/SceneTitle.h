#pragma once

#include "game/core/startup/SceneBase.h"

namespace Tallyplunk {

/// The scene component of the title: applies the sound settings, and on resume does nothing
/// while an ad or store screen is open.
class SceneTitle : public SceneBase {
public:
    static void Describe(Engine::Fields<SceneTitle>& fields) { SceneBase::Describe(fields); }

protected:
    void OnAwake() override;
    void ProcApplicationResume() override;
};

}  // namespace Tallyplunk
