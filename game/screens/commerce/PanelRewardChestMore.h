#pragma once

#include "game/screens/commerce/VPanelChestOpening.h"

namespace Tallyplunk {

/// The extra reward of a chest, won by a video: it credits the reward to the queue, opens a
/// chest and bursts coins for a coin reward. The back key works only once the chest has
/// opened and no burst is pending.
class PanelRewardChestMore : public VPanelChestOpening {
public:
    static void Describe(Engine::Fields<PanelRewardChestMore>& fields) {
        VPanelChestOpening::Describe(fields);
    }

    void Init(const ProductInfo& product) override;
};

}  // namespace Tallyplunk
