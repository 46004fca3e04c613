/*
 * Runs the widget tween helpers on live widgets in a test world, advancing them with explicit
 * frames. It checks the values they end on and the two ways a running tween stops early: by its
 * target or with its widget.
 */
#include "framework/foundation/TweenExtension.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/visual/UISprite.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

class TweenExtensionTest : public WorldFixture {};

TEST_F(TweenExtensionTest, WidgetTweensReachTheirValueAndStopWithTheirWidget) {
    auto& sprite = Engine::Entity::Create("sprite").AddComponent<Engine::UISprite>();
    auto& bar = Engine::Entity::Create("bar").AddComponent<Engine::UIProgressBar>();
    bar.SetValue(0.0f);
    TweenExtension::AnimateAlpha(sprite, 0.0f, 0.5f);
    TweenExtension::AnimateColor(sprite, Engine::Color{1.0f, 0.0f, 0.0f, 0.0f}, 0.5f);
    TweenExtension::AnimateProgress(bar, 0.75f, 0.5f);
    // Forty frames of 0.05 make 2 seconds, four times the tween length, so rounding in the frame
    // sum cannot leave a tween unfinished.
    for (int i = 0; i < 40; ++i)
        Frame(0.05f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite.color.g, 0.0f);
    EXPECT_FLOAT_EQ(bar.value(), 0.75f);

    // Stopped by its target, and ended when its widget goes.
    Engine::Tween byTarget = TweenExtension::AnimateAlpha(sprite, 1.0f, 1.0f);
    // The count is 1 because the earlier tweens on this sprite have finished and no longer take
    // part.
    EXPECT_EQ(Engine::TweenManager::KillAll(&sprite, false), 1);
    EXPECT_FALSE(byTarget.IsActive());
    Engine::Tween orphan = TweenExtension::AnimateProgress(bar, 0.0f, 1.0f);
    Engine::SceneManager::DestroyImmediate(bar.entity());
    Frame(0.05f);
    EXPECT_FALSE(orphan.IsActive());
}

}  // namespace
}  // namespace Korvo
