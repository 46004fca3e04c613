#pragma once

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The store-waiting panel "store_loading", shown while the store works on a purchase or a
/// restore. From waking to the end of closing it marks a store screen as open (`G`'s ad-screen
/// flag) and pauses all sound. Whoever pushed it removes it on success, or calls `OnFailed`,
/// after which it shows its failure notice and stays until the player closes it. The back key
/// does nothing.
class PanelStoreLoading : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelStoreLoading>& fields) {
        PanelBase::Describe(fields);
        fields.Add("widLoading", &PanelStoreLoading::widLoading);
        fields.Add("widFailed", &PanelStoreLoading::widFailed);
        fields.Add("btnClose", &PanelStoreLoading::btnClose);
        fields.Method("OnClick_Close", &PanelStoreLoading::OnClick_Close);
    }

    Engine::Ref<Engine::Entity> widLoading;
    Engine::Ref<Engine::Entity> widFailed;
    Engine::Ref<Engine::UIButton> btnClose;

    /// Hides the waiting widget and shows the failure notice; the panel stays.
    void OnFailed();
    void OnClick_Close();

    bool CanGoBack() override { return false; }
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    // Removed by its opener without closing, the panel still gives the flag and the sound back.
    void OnDestroy() override;

private:
    void Restore();
    bool restored = false;
};

}  // namespace Tallyplunk
