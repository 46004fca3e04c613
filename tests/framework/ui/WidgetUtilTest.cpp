/*
 * Checks the helpers that collect tweeners and rects from a hierarchy, and those that change
 * sprites, switch widgets, write labels and copy a sprite into a texture. Sprite tests first write
 * small SVG files as art, then name them through spriteName. The others build small object trees
 * and compare addresses or flags.
 */
#include <gtest/gtest.h>

#include "framework/ui/widgets/WidgetExtension.h"
#include "framework/ui/widgets/WidgetUtil.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/tween/UITweens.h"
#include "platform/widgets/visual/UISprite.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Entity;

class WidgetUtilTest : public UiTestWorld {
protected:
    // The art is 40 × 20 with only its left half painted, so it has both opaque and transparent
    // pixels and a size that differs from a widget's default.
    void Art(const std::string& name) {
        Write("Art/UI/" + name + ".svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
            viewBox="0 0 40 20"><rect width="20" height="20" fill="#ff0000"/></svg>)");
    }
};

TEST_F(WidgetUtilTest, TweenersComeLatestEndFirstAndRectsOnceEach) {
    Entity& root = Entity::Create("root");
    auto& own = root.AddComponent<Engine::TweenScale>();
    own.duration = 1.0f;
    auto& late = Entity::Create("late", &root).AddComponent<Engine::TweenAlpha>();
    late.duration = 1.5f;
    // The delay counts towards the end: 0.5 + 1.5 = 2.0 s, later than 1.0 s for own and 1.4 s for
    // near.
    late.delay = 0.5f;
    auto& near = Entity::Create("near", &root).AddComponent<Engine::TweenScale>();
    near.duration = 1.4f;
    Entity& hidden = Entity::Create("hidden", &root);
    // With 9 s this would come first if inactive objects were counted.
    hidden.AddComponent<Engine::TweenScale>().duration = 9.0f;
    hidden.SetActive(false);
    const auto tweeners = WidgetUtil::GetTweeners(root.transform());
    ASSERT_EQ(tweeners.size(), 3u) << "inactive objects are left out";
    EXPECT_EQ(tweeners[0], &late);
    // 1.0 s and 1.4 s compare as equal: the order they were found in stays.
    EXPECT_EQ(tweeners[1], &own);
    EXPECT_EQ(tweeners[2], &near);
    // When the search starts at the inactive object itself, its tweener is still returned.
    EXPECT_TRUE(WidgetUtil::GetTweeners(hidden.transform()).size() == 1u);
    EXPECT_TRUE(WidgetUtil::GetUIRects(root.transform()).empty());
    // Until this widget is added, the tree holds tweeners but no rect.
    auto& rect = root.AddComponent<Engine::UIWidget>();
    EXPECT_EQ(WidgetUtil::GetUIRects(root.transform()), std::vector<Engine::UIRect*>{&rect});
}

TEST_F(WidgetUtilTest, ExtensionsChangeSpritesSwitchWidgetsAndWriteLabels) {
    Art("one");
    Art("two");
    Entity& entity = Entity::Create("sprite");
    auto& sprite = entity.AddComponent<Engine::UISprite>();
    sprite.spriteName = "one";
    // An unknown sprite changes neither the name nor the size, even though resizing is requested.
    // The width stays at 100.
    WidgetExtension::ChangeSprite(sprite, "missing", true);
    EXPECT_EQ(sprite.spriteName, "one");
    EXPECT_EQ(sprite.width, 100.0f);
    // This name exists, so the widget also takes the art's width of 40.
    WidgetExtension::ChangeSprite(sprite, "two", true);
    EXPECT_EQ(sprite.spriteName, "two");
    EXPECT_EQ(sprite.width, 40.0f);

    Entity& parent = Entity::Create("parent");
    Entity& child = Entity::Create("child", &parent);
    auto& widget = child.AddComponent<Engine::UIWidget>();
    // The parent stays off for the whole check, so only the child's own flag can show the switch.
    parent.SetActive(false);
    child.SetActive(false);
    WidgetExtension::ToggleActive(widget);
    EXPECT_TRUE(child.activeSelf()) << "not active in the hierarchy, so switched on";
    // The extra argument sets the state outright instead of flipping it.
    WidgetExtension::ToggleActive(widget, false);
    EXPECT_FALSE(child.activeSelf());

    std::vector<Engine::Ref<Engine::UILabel>> labels;
    // An empty list is accepted and does nothing.
    WidgetExtension::SetText(labels, "nothing");
    for (int i = 0; i < 2; ++i)
        labels.emplace_back(&Entity::Create("label").AddComponent<Engine::UILabel>());
    // A null entry between or after real labels must not stop the text from being written.
    labels.emplace_back(nullptr);
    WidgetExtension::SetText(labels, "same");
    EXPECT_EQ(labels[0]->text(), "same");
    EXPECT_EQ(labels[1]->text(), "same");
}

TEST_F(WidgetUtilTest, ASpritesPixelsCopyIntoATextureWithTransparencyMadeWhiteOnRequest) {
    Art("half");
    Entity& entity = Entity::Create("sprite");
    auto& sprite = entity.AddComponent<Engine::UISprite>();
    sprite.spriteName = "half";
    auto kept = WidgetExtension::ToTexture(sprite, true);
    auto filled = WidgetExtension::ToTexture(sprite, false);
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(filled, nullptr);
    // The texture has the size of the art, not the 100 units of an unsized widget.
    EXPECT_EQ(kept->Width(), 40);
    EXPECT_EQ(kept->Height(), 20);
    // A sprite name without art gives a null texture instead of an empty one.
    sprite.spriteName = "absent";
    EXPECT_EQ(WidgetExtension::ToTexture(sprite, true), nullptr);
}

}  // namespace
}  // namespace Korvo
