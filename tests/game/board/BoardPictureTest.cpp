#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/core/data/GameData.h"
#include "game/core/effects/VfxParticleBase.h"
#include "game/core/hud/UnitDragGuide.h"
#include "platform/render/Image.h"
#include "platform/render/scene/SceneRenderer.h"
#include "tests/game/units/UnitTestWorld.h"

namespace Tallyplunk::Testing {
namespace {

class BoardPictureTest : public UnitTestWorld {
protected:
    // The pixel of a world point on the 540 × 960 output (75 pixels per unit).
    static std::pair<int, int> PixelOf(glm::vec3 world) {
        return {static_cast<int>(270.0f + world.x * 75.0f), static_cast<int>(480.0f - world.y * 75.0f)};
    }
    static int Brightness(const Engine::Rgba8& pixel) { return pixel.r + pixel.g + pixel.b; }
};

// A board in mid-play: blocks of many levels, a coin, a falling unit in the spawn row with
// its guide, the chef and guest with the next and goal blocks, the top bar, the item
// buttons, and a merge burst and a score pop-up on their way.
TEST_F(BoardPictureTest, ABoardInMidPlayShowsItsNumbersFiguresAndEffects) {
    GameData::instance().guestId = 4;
    env->SetChef(2);
    env->SetGoal(9);
    env->ShowNextUnit(UnitData(UnitType::Block, 2));
    const struct {
        UnitType type;
        std::int32_t level;
        std::int32_t x;
        std::int32_t y;
    } placed[] = {{UnitType::Block, 7, 0, 7},   {UnitType::Block, 8, 1, 7}, {UnitType::Block, 4, 2, 7},
                  {UnitType::Block, 6, 3, 7},   {UnitType::Block, 5, 4, 7}, {UnitType::Block, 5, 0, 6},
                  {UnitType::Block, 6, 1, 6},   {UnitType::Block, 2, 2, 6}, {UnitType::Block, 3, 3, 6},
                  {UnitType::Block, 1, 4, 6},   {UnitType::Block, 2, 0, 5}, {UnitType::Block, 12, 1, 5},
                  {UnitType::Block, 311, 1, 4}, {UnitType::Coin, 1, 4, 5},  {UnitType::Block, 1, 1, 3}};
    for (const auto& unit : placed)
        Spawn(unit.type, unit.level, unit.x, unit.y);
    UnitBase& falling = Spawn(UnitType::Block, 3, 3, 0);
    model->currUnit = &falling;
    model->ReorderUnits(&falling, true);
    auto* guide = board->GetComponentInChildren<UnitDragGuide>();
    ASSERT_NE(guide, nullptr);
    guide->Init(model.get());
    env->comboCount = 3;
    env->SpawnVfxEffect(VfxEffectType::Merge, {env->GetRealX(2), env->GetRealY(6), 0.0f}, 0, {});
    env->SpawnScoreEffect(
        board->Find("ComboPivot") ? &board->Find("ComboPivot")->transform() : nullptr, 64,
        model->GetUnit(2, 6).Get() ? dynamic_cast<UnitBase*>(model->GetUnit(2, 6).Get()) : nullptr);
    env->SpawnComboEffect(&board->Find("ComboPivot")->transform());
    Frames(8);
    guide->UpdateGuide();
    Frames(1);

    Engine::Image frame = Engine::SceneRenderer::CaptureFrame(*device);
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "tallyplunk-board.png";
    frame.SavePng(out.string());
    std::cout << "board picture: " << out << "\n";

    // The number on a bottom-row block is dark ink on its light label, and the falling
    // unit stands over its column in the spawn row.
    const glm::vec3 canvas = env->canvas()->position();
    const auto [lx, ly] = PixelOf(canvas + glm::vec3(env->GetRealX(2), env->GetRealY(7) - 0.16f, 0.0f));
    int darkest = 765;
    for (int dx = -12; dx <= 12; ++dx)
        darkest = std::min(darkest, Brightness(frame.At(lx + dx, ly)));
    EXPECT_LT(darkest, 300);
    const auto [sx, sy] = PixelOf(canvas + glm::vec3(env->GetRealX(3), env->GetRealY(0), 0.0f));
    EXPECT_NE(Brightness(frame.At(sx, sy)), Brightness(frame.At(sx - 150, sy)));
}

}  // namespace
}  // namespace Tallyplunk::Testing
