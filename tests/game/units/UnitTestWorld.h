#pragma once

#include <filesystem>
#include <memory>

#include "game/core/board/GameEnvironment.h"
#include "game/core/board/GameModel.h"
#include "game/core/board/TemplatePool.h"
#include "game/core/units/UnitBase.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {

/// A world with the shipped resources, the board template under a camera, its model, and
/// units spawned from the template pool the way the board spawns them.
class UnitTestWorld : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
        device = Engine::RenderDevice::CreateHeadless(540, 960);
        Engine::Entity& eye = Engine::Entity::Create("Main Camera");
        eye.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.orthographicSize = 6.4f;
        camera.backgroundColour = Engine::Color::FromRgba(0xf6e7c8ff);
        board = &Engine::Template::Load("Game/Board").Instantiate();
        env = board->GetComponent<GameEnvironment>();
        model = std::make_unique<GameModel>(env->geometry());
    }
    void TearDown() override {
        model.reset();
        device.reset();
        GameTest::TearDown();
    }

    /// A unit of the kind at a cell, registered in the model's list and grid.
    UnitBase& Spawn(UnitType type, std::int32_t level, std::int32_t x, std::int32_t y) {
        UnitBase* unit = TemplatePool::instance().SpawnUnit(type, env->canvas(),
                                                            {env->GetRealX(x), env->GetRealY(y), 0.0f});
        unit->Init(level, model.get(), x, y);
        model->units.push_back(unit);
        model->SetCell(x, y, unit->hash);
        return *unit;
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    /// Frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class F>
    static bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        }
        return done();
    }

    std::unique_ptr<Engine::RenderDevice> device;
    Engine::Entity* board = nullptr;
    GameEnvironment* env = nullptr;
    std::unique_ptr<GameModel> model;
};

}  // namespace Tallyplunk::Testing
