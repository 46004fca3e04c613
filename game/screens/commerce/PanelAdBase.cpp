/*
 * Takes an ad panel from waking to closing. OnAwake sets the shared flag and pauses the sound, a
 * derived panel reports its outcome through Finish, and OnClose undoes what OnAwake did.
 */
#include "game/screens/commerce/PanelAdBase.h"

#include "framework/foundation/EntityExtension.h"
#include "framework/ui/audio/AudioUtil.h"
#include "game/core/startup/G.h"

namespace Tallyplunk {

namespace {

void Toggle(const Engine::Ref<Engine::Entity>& entity, bool active) {
    if (Engine::Entity* e = entity.Get())
        Korvo::EntityExtension::ToggleActive(*e, active);
}

}  // namespace

void PanelAdBase::Init(std::string text) {
    location = std::move(text);
}

const std::string& PanelAdBase::locationText() const {
    // A static string, so the returned reference stays valid when Init has not run.
    static const std::string none;
    return location ? *location : none;
}

void PanelAdBase::OnAwake() {
    G::isOpenedAds = true;
    Toggle(widLoading, true);
    Toggle(widFailed, false);
    Korvo::AudioUtil::Pause();
}

void PanelAdBase::ShowFailed() {
    Toggle(widLoading, false);
    Toggle(widFailed, true);
}

void PanelAdBase::Finish(bool success) {
    // The first of completion and cancel decides; a late answer changes nothing.
    if (finished || willDispose())
        return;
    // Raised before the result is written and the panel closed, so a nested call to Finish returns
    // at once.
    finished = true;
    SetCloseResult(success);
    Close(false);
}

void PanelAdBase::OnClose() {
    G::isOpenedAds = false;
    Korvo::AudioUtil::Resume();
}

}  // namespace Tallyplunk
