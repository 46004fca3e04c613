#pragma once

#include "game/cashreward/IHalvorenWidget.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The sign-in button: opens the seven-day sign-in panel, and opens it by itself on the
/// first check of a new visit day. The very first initialisation on a device only sets the
/// first-play mark and shows no button.
class HalvorenWidgetAttend : public IHalvorenWidget {
public:
    static void Describe(Engine::Fields<HalvorenWidgetAttend>& fields);

    Engine::Ref<Engine::UIButton> btnOpen;

    void Init() override;
    void OnClick_Open();

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
