/*
 * Plays a prefix-matched frame animation once and records the sprite shown after every step. The
 * animation is attached while the entity is inactive, so its settings are in place when activation
 * collects the frames.
 */
#include "platform/widgets/visual/UISpriteAnimation.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class SpriteAnimationTest : public WidgetFixture {};

TEST_F(SpriteAnimationTest, AFrameAnimationPlaysItsFramesInNameOrderAndCompletesOnce) {
    for (const char* name : {"walk_02", "walk_01", "walk_03", "other"})
        Square(name, "#ffffff", 50);
    Entity& entity = Entity::Create("Walker", &root->entity());
    auto& sprite = entity.AddComponent<UISprite>();
    sprite.spriteName = "walk_01";
    entity.SetActive(false);
    auto& animation = entity.AddComponent<UISpriteAnimation>();
    animation.namePrefix = "walk_";
    animation.framesPerSecond = 10;
    animation.loop = false;
    int completed = 0;
    animation.onFinished.Add(EventDelegate::Lambda([&completed] { ++completed; }));
    entity.SetActive(true);
    EXPECT_EQ(animation.frames(), (std::vector<std::string>{"walk_01", "walk_02", "walk_03"}));
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        // At 10 frames per second a picture lasts 0.1 seconds, so the first step of 0.125 already
        // moves on to walk_02; eight steps, one second in all, outlast the three pictures.
        FrameLoop::RunFrame(0.125f);
        shown.push_back(sprite.spriteName);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_EQ(shown.back(), "walk_03") << "a pass that does not loop stays on its last frame";
    EXPECT_EQ(shown.front(), "walk_02");
}

}  // namespace
}  // namespace Engine::WidgetTest
