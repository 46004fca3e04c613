#include "game/screens/board/PanelStageStart.h"

#include "game/core/startup/Game.h"
#include "game/screens/board/UnitPicture.h"
#include "platform/animation/Animation.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelStageStart);

void PanelStageStart::Init(std::int32_t goal) {
    UnitPicture::ShowBlock(texUnit.Get(), goal);
    UnitPicture::ShowValue(lblLevel.Get(), goal);
}

void PanelStageStart::OnStart() {
    started = true;
    TryPlay();
}

void PanelStageStart::Update() {
    // Frames before the panel has opened do not count: the banner plays from its start step on.
    if (started)
        TryPlay();
}

void PanelStageStart::TryPlay() {
    if (isReady || Game::waitSceneLoaging || willDispose())
        return;
    isReady = true;
    Korvo::AnimationEndListener* listener = anim.Get();
    // Without a clip to wait for the banner would never close: it closes at once instead.
    if (listener == nullptr || listener->targetAnimation() == nullptr || !listener->targetAnimation()->clip) {
        OnAnimEnd();
        return;
    }
    listener->Play(Korvo::AnimationEndListener::Callback::Bind(this, &PanelStageStart::OnAnimEnd));
}

void PanelStageStart::OnAnimEnd() {
    Close(false);
}

}  // namespace Tallyplunk
