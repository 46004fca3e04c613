#include "game/screens/commerce/PanelStoreLoading.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/ui/audio/AudioUtil.h"
#include "game/core/startup/G.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelStoreLoading);

namespace {

void Toggle(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* e = entity.Get())
        Korvo::EntityExtension::ToggleActive(*e, active);
}

}  // namespace

void PanelStoreLoading::OnAwake() {
    G::isOpenedAds = true;
    Toggle(widLoading, true);
    Toggle(widFailed, false);
    Korvo::AudioUtil::Pause();
}

void PanelStoreLoading::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelStoreLoading::OnClick_Close);
}

void PanelStoreLoading::OnFailed() {
    Toggle(widLoading, false);
    Toggle(widFailed, true);
}

void PanelStoreLoading::OnClick_Close() {
    Close(false);
}

void PanelStoreLoading::Restore() {
    if (restored)
        return;
    restored = true;
    G::isOpenedAds = false;
    Korvo::AudioUtil::Resume();
}

void PanelStoreLoading::OnClose() {
    Restore();
}

void PanelStoreLoading::OnDestroy() {
    // On success the purchase flow removes the panel at once, without its closing steps; the
    // screen must not stay marked as a store screen with its sound paused.
    Restore();
    PanelBase::OnDestroy();
}

}  // namespace Tallyplunk
