#pragma once

#include <cstdint>

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/PanelBase.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Tallyplunk {

/// The banner "stage_start" that shows the goal block of the stage about to begin and closes
/// itself at the end of its clip. The board pushes it, calls `Init` with the goal level and
/// goes on from its close callback; the panel writes no result.
///
/// The banner waits while the board's scene is still loading (`Game::waitSceneLoaging`) and
/// plays exactly once, in the first frame in which that wait is over. The back key does
/// nothing, so the banner cannot be skipped.
class PanelStageStart : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelStageStart>& fields) {
        PanelBase::Describe(fields);
        fields.Add("texUnit", &PanelStageStart::texUnit);
        fields.Add("lblLevel", &PanelStageStart::lblLevel);
        fields.Add("anim", &PanelStageStart::anim);
    }

    Engine::Ref<Engine::UISprite> texUnit;
    Engine::Ref<Engine::UILabel> lblLevel;
    /// Plays the banner's default clip; without it the banner closes as soon as it may play.
    Engine::Ref<Korvo::AnimationEndListener> anim;
    /// The banner's clip has been started.
    bool isReady = false;

    /// Shows the goal block of level `goal`.
    void Init(std::int32_t goal);

    void GoBack() override {}
    void Update() override;
    bool WantsUpdates() const override { return true; }

protected:
    void OnStart() override;

private:
    void TryPlay();
    void OnAnimEnd();

    bool started = false;
};

}  // namespace Tallyplunk
