#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/board/BoardUnit.h"
#include "game/core/board/GameModel.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"
#include "tests/support/TestFolder.h"

namespace Tallyplunk::Testing {

/// A fresh world with an in-memory store, a pinned clock and, unless a test gives its own,
/// an empty resource folder, so that the tuning shows the code's defaults.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        previousRoot = Engine::Resources::Root();
        emptyRoot = Engine::Test::TestFolder("tallyplunk-game-test");
        std::filesystem::remove_all(emptyRoot);
        std::filesystem::create_directories(emptyRoot);
        Engine::Resources::SetRoot(emptyRoot);
        Engine::Preferences::OpenInMemory();
        Engine::Clock::SetOverride(1738281600);  // 2025-01-31 00:00:00 UTC
        Engine::Clock::SetLocalOffsetOverride(0);
        logId = Engine::Log::AddListener(
            [this](Engine::Log::Level level, std::string_view message, std::string_view) {
                if (level != Engine::Log::Level::Info)
                    errors.emplace_back(message);
            });
    }
    void TearDown() override {
        Engine::Log::RemoveListener(logId);
        Engine::World::Reset();
        Engine::Clock::SetOverride(std::nullopt);
        Engine::Clock::SetLocalOffsetOverride(std::nullopt);
        Engine::Resources::SetRoot(previousRoot);
        std::error_code ignored;
        std::filesystem::remove_all(emptyRoot, ignored);
    }
    /// Lines logged as warnings or errors so far that contain `text`.
    int CountErrors(std::string_view text) const {
        int count = 0;
        for (const auto& line : errors)
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }

    std::filesystem::path previousRoot;
    std::filesystem::path emptyRoot;
    std::vector<std::string> errors;
    std::uint64_t logId = 0;
};

/// A board unit without a scene: plain values and a record of what the model did to it.
class FakeUnit : public Engine::Object, public IBoardUnit {
public:
    FakeUnit(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y)
        : type(type), level(level), hash(UnitStamps::NextHash()), x(x), y(y) {
        IncrActionId();
    }

    Engine::Object& UnitObject() override { return *this; }
    UnitType GetType() const override { return type; }
    std::int32_t GetLevel() const override { return level; }
    std::int32_t GetHash() const override { return hash; }
    std::int32_t GetX() const override { return x; }
    std::int32_t GetY() const override { return y; }
    std::int32_t GetActionId() const override { return actionId; }
    std::int32_t GetOrderId() const override { return orderId; }
    bool IsMoving() const override { return moving; }
    glm::vec3 GetLocalPosition() const override { return position; }
    void IncrActionId() override { actionId = orderId = UnitStamps::NextActionId(); }
    void SetActionId(std::int32_t id, bool withOrderId) override {
        actionId = id;
        if (withOrderId)
            orderId = id;
    }
    void SetOrderId(std::int32_t id) override { orderId = id; }
    void SetSortingOrder(std::int32_t order) override { sortingOrder = order; }
    void PauseTween() override { paused = true; }
    void ResumeTween() override { paused = false; }
    void Release() override { released = true; }

    UnitType type;
    std::int32_t level;
    std::int32_t hash;
    std::int32_t x;
    std::int32_t y;
    std::int32_t actionId = 0;
    std::int32_t orderId = 0;
    std::int32_t sortingOrder = 0;
    bool moving = false;
    bool paused = false;
    bool released = false;
    glm::vec3 position{};
};

/// Units owned by a test and placed on a model: in its list and, when on the grid, its cell.
class Board {
public:
    explicit Board(BoardGeometry geometry = {}) : model(geometry) {}

    FakeUnit& Put(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y) {
        auto& unit = *owned.emplace_back(std::make_unique<FakeUnit>(type, level, x, y));
        unit.position = {model.GetRealX(x), model.GetRealY(y), 0.0f};
        model.units.push_back(&unit);
        if (y >= 0)
            model.SetCell(x, y, unit.hash);
        return unit;
    }
    /// Fills a row with blocks of level 1.
    void FillRow(std::int32_t y) {
        for (std::int32_t x = 0; x < model.gridCols(); ++x)
            Put(UnitType::Block, 1, x, y);
    }

    GameModel model;
    std::vector<std::unique_ptr<FakeUnit>> owned;
};

}  // namespace Tallyplunk::Testing
