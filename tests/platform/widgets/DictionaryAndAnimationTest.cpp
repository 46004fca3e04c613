/*
 * Exercises text lookup by key and language, and name-ordered sprite animation, against files
 * written into the fixture's temporary resource folder. The first test writes a CSV pack, reads
 * several cells and switches language while a small component records the text it looks up when
 * notified. The second writes square SVGs, configures an animation on an inactive entity, then
 * advances it in fixed time steps and collects the sprite name after each one.
 */
#include "platform/widgets/Localization.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class Localized : public Component {
public:
    static void Describe(Fields<Localized>& fields) { fields.Method("OnLocalize", &Localized::OnLocalize); }
    // Repeats the lookup at each call, so the stored text belongs to the language current at that
    // moment.
    void OnLocalize() { shown = Localization::Get("@PLAY"); }
    bool WantsUpdates() const override { return false; }
    std::string shown;
};
ENGINE_COMPONENT(Localized);

class DictionaryAndAnimationTest : public WidgetFixture {};

TEST_F(DictionaryAndAnimationTest, ThePackReadsQuotedFieldsAndALanguageChangeReachesEveryComponent) {
    // A byte order mark, CRLF line ends, doubled quotes, and a comma and a line break inside
    // quotes mean that splitting on commas or line ends alone would misread this pack.
    Write("Localization.csv",
          "\xEF\xBB\xBFKEY,English,Korean\r\n"
          "@PLAY,Play,\"\xEB\x86\x80\xEC\x9D\xB4\"\r\n"
          "@QUOTE,\"Say \"\"hi\"\", then\nwave\",\r\n"
          "@ONLY,\"a, b\",\r\n");
    EXPECT_EQ(Localization::knownLanguages(), (std::vector<std::string>{"English", "Korean"}));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get("@QUOTE"), "Say \"hi\", then\nwave");
    EXPECT_EQ(Localization::Get("@MISSING"), "@MISSING");

    Entity& label = Entity::Create("Label");
    auto& localized = label.AddComponent<Localized>();
    Localization::SetLanguage("Korean");
    EXPECT_EQ(localized.shown, "\xEB\x86\x80\xEC\x9D\xB4");
    EXPECT_EQ(Localization::Get("@ONLY"), "a, b") << "an empty cell falls back to the first language";
    // No column has this name, so the request leaves the current language as it was.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::language(), "Korean");
}

TEST_F(DictionaryAndAnimationTest, AFrameAnimationPlaysItsFramesInNameOrderAndCompletesOnce) {
    // Written out of order and with one name outside the prefix, so the frame list has to be both
    // sorted and filtered.
    for (const char* name : {"walk_02", "walk_01", "walk_03", "other"})
        Square(name, "#ffffff", 50);
    Entity& entity = Entity::Create("Walker", &root->entity());
    auto& sprite = entity.AddComponent<UISprite>();
    sprite.spriteName = "walk_01";
    // Inactive while the fields are set, so the component first becomes active with its prefix,
    // rate and callback in place.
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
        // A frame lasts 0.1 s at 10 per second, so the first step of 0.125 s already shows
        // walk_02. Eight steps make 1 s, well past the 0.3 s of the three frames.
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
