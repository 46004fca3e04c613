/*
 * Checks two helpers that act on groups of objects: the one that switches list items by position,
 * and the component that passes a widget's render queue on to an effect's renderers. The second
 * test changes the panel's queue between frames and watches the materials of the effect and its
 * child.
 */
#include <gtest/gtest.h>

#include "framework/ui/widgets/RenderQueueModifier.h"
#include "framework/ui/widgets/WidgetExtension.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/visual/UISprite.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Entity;

class WidgetHelpersTest : public UiTestWorld {};

TEST_F(WidgetHelpersTest, ToggleItemsSwitchesByPosition) {
    struct Case {
        bool onlyOne;
        bool reversed;
        std::vector<bool> on;
    };
    // The position passed below is 2. Without onlyOne, items 0 to 2 are on; with it, item 2 alone.
    // Reversed flips every flag of that result.
    const Case cases[] = {
        {false, false, {true, true, true, false, false}},
        {false, true, {false, false, false, true, true}},
        {true, false, {false, false, true, false, false}},
        {true, true, {true, true, false, true, true}},
    };
    std::vector<Engine::Ref<Engine::UISprite>> items;
    for (int i = 0; i < 5; ++i)
        items.emplace_back(&Entity::Create("item").AddComponent<Engine::UISprite>());
    for (const Case& c : cases) {
        WidgetExtension::ToggleItems(items, 2, c.onlyOne, c.reversed);
        std::vector<bool> on;
        for (const auto& item : items)
            on.push_back(item->entity().activeSelf());
        EXPECT_EQ(on, c.on) << c.onlyOne << c.reversed;
    }
    auto& added = WidgetExtension::GetOrAddComponent<RenderQueueModifier>(*items[0]);
    // The same address twice means that the second call found the component instead of adding
    // another.
    EXPECT_EQ(&WidgetExtension::GetOrAddComponent<RenderQueueModifier>(*items[0]), &added);
}

TEST_F(WidgetHelpersTest, TheModifierFollowsTheWidgetsQueueAndWritesOnlyOnChange) {
    Entity& panelEntity = Entity::Create("panel");
    auto& panel = panelEntity.AddComponent<Engine::UIPanel>();
    panel.renderQueue = 3000;
    // The backdrop sits under the panel, and it is the panel's queue that reaches the effect
    // through it.
    auto& backdrop = Entity::Create("backdrop", &panelEntity).AddComponent<Engine::UISprite>();

    Entity& effect = Entity::Create("effect");
    // The effect stays inactive while it is put together, so the modifier wakes with its type set
    // and both renderers present.
    effect.SetActive(false);
    auto& modifier = effect.AddComponent<RenderQueueModifier>();
    modifier.type = RenderQueueModifier::RenderType::Back;
    auto& own = effect.AddComponent<Engine::SpriteRenderer>();
    auto& child = Entity::Create("child", &effect).AddComponent<Engine::SpriteRenderer>();
    effect.SetActive(true);
    Frames(2);
    EXPECT_EQ(modifier.LastQueue(), 0) << "no target, nothing written";

    modifier.SetTarget(&backdrop);
    Frames(2);
    // Back lands 1000 below the panel's queue: 3000 gives 2000 here, and 3100 gives 2100 further
    // down.
    EXPECT_EQ(own.material().renderQueue, 2000);
    EXPECT_EQ(child.material().renderQueue, 2000);

    // The 5 is a marker. It survives as long as the panel's queue is unchanged, and is overwritten
    // once that moves to 3100.
    own.material().renderQueue = 5;
    Frames(2);
    EXPECT_EQ(own.material().renderQueue, 5) << "the same queue is not written again";
    panel.renderQueue = 3100;
    Frames(2);
    EXPECT_EQ(own.material().renderQueue, 2100);
    EXPECT_EQ(child.material().renderQueue, 2100);
}

}  // namespace
}  // namespace Korvo
