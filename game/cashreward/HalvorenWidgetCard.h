#pragma once

#include <cstdint>

#include "game/cashreward/IHalvorenWidget.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Tallyplunk {

/// The balance card: shows the play-money balance, follows every balance notice and opens
/// the balance panel. Until the service has opened it shows its loading look.
class HalvorenWidgetCard : public IHalvorenWidget {
public:
    static void Describe(Engine::Fields<HalvorenWidgetCard>& fields);

    Engine::Ref<Engine::Entity> widLoading;
    Engine::Ref<Engine::UIButton> btnOpen;
    Engine::Ref<Engine::UILabel> lblCash;

    void Init() override;
    void UpdateCash(std::int32_t amount);
    void OnClick_Open();

    void Awake() override;
    /// Stops following the balance when the bridge still exists.
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
