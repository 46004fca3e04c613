#pragma once

#include "game/core/units/UnitBase.h"

namespace Tallyplunk {

/// A treasure chest: falls straight to its landing row, cannot be dragged, and opens a
/// reward when a unit lands on or passes it.
class UnitChest : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitChest>& fields);

    UnitType type() const override { return UnitType::Chest; }
    void ResumeTween() override;
    float GetDropPosY() const override { return bottomY; }
    void DropTo(float pos) override { DropToStraight(pos); }
};

/// A bomb the player drops like a block: it removes the unit it lands on and every block of
/// that level.
class UnitBomb : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitBomb>& fields);

    UnitType type() const override { return UnitType::Bomb; }
};

/// A level-up item the player drops like a block: it raises the block it lands on a level.
class UnitLevelUp : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitLevelUp>& fields);

    UnitType type() const override { return UnitType::LevelUp; }
};

/// The level-up item of the cash-reward mode: falls straight into a column with two free
/// top rows and raises the block that lands on it.
class UnitLevelUpTop : public UnitBase {
public:
    static void Describe(Engine::Fields<UnitLevelUpTop>& fields);

    UnitType type() const override { return UnitType::LevelUpTop; }
    void ResumeTween() override;
    float GetDropPosY() const override { return bottomY; }
    void DropTo(float pos) override { DropToStraight(pos); }
};

}  // namespace Tallyplunk
