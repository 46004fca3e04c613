/*
 * Writes a small language pack and checks how its cells are read and how a language change reaches
 * components. SetLanguage leads to OnLocalize on the Localized component, which looks its text up
 * again and keeps it in shown for the test to compare.
 */
#include "platform/widgets/text/Localization.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class Localized : public Component {
public:
    // Registers OnLocalize by name; the test never calls it itself, so shown stays empty unless
    // the language change reaches it.
    static void Describe(Fields<Localized>& fields) { fields.Method("OnLocalize", &Localized::OnLocalize); }
    void OnLocalize() { shown = Localization::Get("@PLAY"); }
    bool WantsUpdates() const override { return false; }
    std::string shown;
};
ENGINE_COMPONENT(Localized);

class LocalizationTest : public WidgetFixture {};

TEST_F(LocalizationTest, ThePackReadsQuotedFieldsAndALanguageChangeReachesEveryComponent) {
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
    // A language outside the pack's header is refused and Korean stays.
    Localization::SetLanguage("Klingon");
    EXPECT_EQ(Localization::language(), "Korean");
}

}  // namespace
}  // namespace Engine::WidgetTest
