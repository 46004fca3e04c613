#pragma once

#include "game/core/units/UnitBase.h"

namespace Engine {
class TextMesh;
}

namespace Tallyplunk {

/// A coin on the board, worth its level + 2 coins: it falls straight to its landing row,
/// cannot be dragged, merges with other coins into their summed value and is collected by a
/// unit that lands on or passes it.
class UnitCoin : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitCoin>& fields);

    UnitType type() const override { return UnitType::Coin; }
    void ResumeTween() override;
    void IncrLevel(std::int32_t amount, std::int32_t limit) override;
    /// The label reads "+" and the coin's worth, level + 2.
    void UpdateLevel() override;
    float GetDropPosY() const override { return bottomY; }
    void DropTo(float pos) override { DropToStraight(pos); }

    Engine::Ref<Engine::TextMesh> lblLevel;
};

}  // namespace Tallyplunk
