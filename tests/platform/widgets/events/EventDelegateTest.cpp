/*
 * Exercises delegates that call a component's method by name or run a lambda, and the list that
 * holds them. A component with two registered handlers records each call as text, so the tests can
 * see which method ran and with what argument. The tests fill parameter slots before executing,
 * change a list while it runs, send a delegate through JSON into a template, and destroy a target
 * before the call.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/events/EventDelegate.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

class Opener : public Component {
public:
    // Named delegates can find only the methods registered here, under exactly these strings.
    static void Describe(Fields<Opener>& fields) {
        fields.Method("OnClose_PanelPause", &Opener::OnClose_PanelPause);
        fields.Method("OnClose_ItemUse", &Opener::OnClose_ItemUse);
    }
    void OnClose_PanelPause(bool resumed) { results.push_back(resumed ? "resumed" : "quit"); }
    void OnClose_ItemUse(std::string unit) {
        // The object arrives as text, so it has to be turned back into a pointer, and null is
        // handled as an answer of its own.
        Object* picked = EventDelegate::ParameterObject(unit);
        results.push_back(picked != nullptr ? picked->GetName() : "none");
    }
    bool WantsUpdates() const override { return false; }
    std::vector<std::string> results;
};
ENGINE_COMPONENT(Opener);

class EventDelegateTest : public WidgetFixture {};

TEST_F(EventDelegateTest, APopupWritesItsAnswerIntoTheParametersOfNamedDelegates) {
    Entity& scene = Entity::Create("Board");
    auto& opener = scene.AddComponent<Opener>();
    EventDelegateList onClose;
    // The second argument makes the entry one-shot, which is why the list is empty after a single
    // Execute.
    onClose.Add(EventDelegate::Named(opener, "OnClose_PanelPause"), true);
    onClose.Add(EventDelegate::Named(opener, "OnClose_ItemUse"), true);
    // The slot exists as soon as the delegate is made, one for the handler's single argument, so a
    // caller can fill it by index.
    ASSERT_EQ(onClose[0].parameters.size(), 1u);
    Entity& unit = Entity::Create("Unit 7");
    onClose[0].parameters[0].Set(true);
    onClose[1].parameters[0].Set(&unit);
    onClose.Execute();
    EXPECT_EQ(opener.results, (std::vector<std::string>{"resumed", "Unit 7"}));
    EXPECT_TRUE(onClose.empty());
    // An unknown method name fails when the delegate is created and not later when it is called.
    EXPECT_THROW(EventDelegate::Named(opener, "Missing"), DataError);
}

TEST_F(EventDelegateTest, DelegatesAddedWhileTheListRunsWaitAndRemovedOnesAreSkipped) {
    EventDelegateList list;
    std::vector<std::string> calls;
    // Lambdas cannot be compared, so the address of a key identifies each one. The equal values do
    // not matter, but the keys have to be separate variables that outlive the list's use of them.
    const int keyA = 0, keyB = 0, keyLate = 0;
    const EventDelegate late =
        EventDelegate::Lambda([&calls] { calls.push_back("late"); }, nullptr, &keyLate);
    const EventDelegate b = EventDelegate::Lambda([&calls] { calls.push_back("b"); }, nullptr, &keyB);
    list.Add(EventDelegate::Lambda(
        [&] {
            calls.push_back("a");
            // Both changes are made in the middle of a run: "late" has to wait for the next one,
            // while "b", already in line, must not be called any more.
            list.Add(late);
            list.Remove(b);
        },
        nullptr, &keyA));
    list.Add(b);
    list.Add(b);  // equal: not added twice
    EXPECT_EQ(list.size(), 2u);
    list.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    calls.clear();
    // The first entry adds "late" and removes "b" again, but one is already present and the other
    // already gone, so the list stays the same.
    list.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST_F(EventDelegateTest, ANamedDelegateWritesTheJsonThatLoadsItAgain) {
    Entity& panel = Entity::Create("Panel");
    Entity& board = Entity::Create("Board", &panel);
    auto& opener = board.AddComponent<Opener>();
    EventDelegate call = EventDelegate::Named(opener, "OnClose_PanelPause", true);
    call.parameters[0].Set(true);
    // The target is written as a path relative to the entity passed in, here "Board". The boolean
    // becomes the text "True", which has to convert back when loaded.
    const std::string text = call.ToJson(&panel);
    EXPECT_EQ(text,
              R"({"target":"Board","component":"Opener","method":"OnClose_PanelPause","parameters":["True"],)"
              R"("oneShot":true})");
    // A lambda has no component or method name that could be written.
    EXPECT_EQ(EventDelegate::Lambda([] {}).ToJson(), "null");

    // The text serves as the click list of a button in a template.
    const auto made = Template::FromText(R"({"name": "Panel", "children": [
        {"name": "Board", "components": [{"type": "Opener"}]},
        {"name": "btn", "components": [{"type": "UIButton", "onClick": [)" +
                                             text + R"(]}]}]})",
                                         "Written.json");
    Entity& copy = made->Instantiate();
    auto& button = *copy.Find("btn")->GetComponent<UIButton>();
    // The path is resolved within the new instance, so its own Opener has to receive the call and
    // not the one the delegate was first bound to.
    button.onClick.Execute();
    EXPECT_EQ(copy.Find("Board")->GetComponent<Opener>()->results, (std::vector<std::string>{"resumed"}));
    EXPECT_TRUE(button.onClick.empty()) << "one-shot";
}

TEST_F(EventDelegateTest, ADelegateBoundToADestroyedTargetIsSkipped) {
    Entity& scene = Entity::Create("Board");
    auto& opener = scene.AddComponent<Opener>();
    EventDelegate call = EventDelegate::Named(opener, "OnClose_PanelPause");
    call.parameters[0].Set(false);
    EXPECT_TRUE(call.isValid());
    // From here on `opener` refers to a destroyed component and must not be used. The delegate
    // itself outlives its target, reports that it is invalid and returns false instead of calling.
    SceneManager::DestroyImmediate(scene);
    EXPECT_FALSE(call.isValid());
    EXPECT_FALSE(call.Execute());
}

}  // namespace
}  // namespace Engine::WidgetTest
