#pragma once

#include <cstddef>
#include <cstdint>

#include <glm/vec3.hpp>

#include "game/core/board/UnitType.h"
#include "platform/scene/Object.h"

namespace Tallyplunk {

/// What the board model needs of a unit on the board: its identity, kind, level and cell, its
/// two ordering stamps, whether it still moves, and the few operations the model applies to
/// it. The unit components implement it; so does a test's stand-in, which keeps the model
/// testable without a scene.
class IBoardUnit {
public:
    virtual ~IBoardUnit() = default;

    /// The engine object that carries the unit; while it lives, handles reach the unit.
    virtual Engine::Object& UnitObject() = 0;

    virtual UnitType GetType() const = 0;
    virtual std::int32_t GetLevel() const = 0;
    /// The unit's identity within a stage; positive, the value grid cells hold.
    virtual std::int32_t GetHash() const = 0;
    virtual std::int32_t GetX() const = 0;
    virtual std::int32_t GetY() const = 0;
    virtual std::int32_t GetActionId() const = 0;
    virtual std::int32_t GetOrderId() const = 0;
    /// A movement or a tracked animation plays.
    virtual bool IsMoving() const = 0;
    virtual glm::vec3 GetLocalPosition() const = 0;

    /// Takes the next action stamp as both action id and order id.
    virtual void IncrActionId() = 0;
    virtual void SetActionId(std::int32_t actionId, bool withOrderId) = 0;
    virtual void SetOrderId(std::int32_t orderId) = 0;
    virtual void SetSortingOrder(std::int32_t order) = 0;
    virtual void PauseTween() = 0;
    virtual void ResumeTween() = 0;
    /// Stops the unit, drops its listeners and gives it back to its pool.
    virtual void Release() = 0;

    bool IsCoinOrChest() const {
        UnitType type = GetType();
        return type == UnitType::Coin || type == UnitType::Chest;
    }
    /// Blocks, bombs and level-up items can be dragged; the other kinds fall straight down.
    bool IsDraggable() const {
        UnitType type = GetType();
        return type == UnitType::Block || type == UnitType::Bomb || type == UnitType::LevelUp;
    }
    UnitData ToUnitData() const { return UnitData(GetType(), GetLevel(), GetX(), GetY()); }
};

/// A weak handle to a board unit: it tests false once the unit's object is destroyed and
/// throws `Engine::StaleReference` when followed then, like `Engine::Ref`.
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(std::nullptr_t) {}
    UnitRef(IBoardUnit* unit) : object(unit == nullptr ? nullptr : &unit->UnitObject()), unit(unit) {}
    UnitRef(IBoardUnit& unit) : UnitRef(&unit) {}

    /// The unit, or nullptr when empty or destroyed.
    IBoardUnit* Get() const { return object ? unit : nullptr; }
    IBoardUnit& operator*() const { return Follow(); }
    IBoardUnit* operator->() const { return &Follow(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = UnitRef(); }

    /// Two handles are equal when they were given the same unit, living or not.
    friend bool operator==(const UnitRef& a, const UnitRef& b) { return a.unit == b.unit; }

private:
    IBoardUnit& Follow() const {
        if (Get() == nullptr)
            throw Engine::StaleReference("a board unit handle was followed after its unit was destroyed");
        return *unit;
    }

    Engine::Ref<Engine::Object> object;
    IBoardUnit* unit = nullptr;
};

/// The two counters that hand out unit identities and action stamps. Both start at 1, so a
/// stamp or identity of 0 never names a unit. The world's reset starts them again.
class UnitStamps {
public:
    static std::int32_t HASH_ID();
    static std::int32_t ACTION_ID();
    /// The next identity; the counter moves on.
    static std::int32_t NextHash();
    /// The next action stamp; the counter moves on.
    static std::int32_t NextActionId();
    /// Both counters back to 1, before a new or restored stage is built.
    static void ResetInitialHash();
    static void ResetActionId(std::int32_t actionId);
};

}  // namespace Tallyplunk
