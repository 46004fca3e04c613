/*
 * Loads a complete panel from JSON and clicks its button through pointer input. The click runs
 * from the input queue through the button's onClick entry, which finds the panel's component and
 * method by name, to a counter the test reads. The art and font files have to be written before
 * the template is instantiated, and the opening tweens get time to finish before the press.
 */
#include "platform/scene/Template.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

// Stands in for a game panel: the documented template calls it by name.
class StandInPausePanel : public Component {
public:
    static void Describe(Fields<StandInPausePanel>& fields) {
        // This string has to equal the "method" in the template's onClick entry, and the class
        // name its "component". Nothing ties them together at compile time, so a rename on one
        // side shows only when the test runs.
        fields.Method("OnClick_Resume", &StandInPausePanel::OnClick_Resume);
    }
    void OnClick_Resume() { ++resumed; }
    bool WantsUpdates() const override { return false; }
    int resumed = 0;
};
ENGINE_COMPONENT(StandInPausePanel);

class DocumentedTemplateTest : public WidgetFixture {};

// The panel template of the kit's README, as it stands there.
TEST_F(DocumentedTemplateTest, TheDocumentedPanelLoadsAndItsButtonCallsThePanel) {
    for (const char* art : {"dialog_frame", "btn_primary"})
        Square(art, "#ffffff", 200);
    // The title label refers to this resource by its path without the extension, and the font name
    // checked below comes from here.
    Write("Fonts/Header.json", R"({"type": "UIFont", "fontName": "Quicksand-Bold"})");
    Write("StandInPausePanel.json", R"json({"name": "StandInPausePanel",
 "components": [{"type": "UIPanel", "depth": 0}, {"type": "StandInPausePanel"}],
 "children": [
   {"name": "Frame", "components": [
      {"type": "UISprite", "spriteName": "dialog_frame", "spriteType": "Sliced",
       "width": 900, "height": 1100, "depth": 1},
      {"type": "TweenScale", "from": [0.6, 0.6, 1], "to": [1, 1, 1], "duration": 0.25,
       "method": "OutBack"},
      {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.2}],
    "children": [
      {"name": "lblTitle", "position": [0, 440, 0], "components": [
         {"type": "UILabel", "text": "@PAUSE", "font": "Fonts/Header", "fontSize": 72,
          "width": 700, "height": 110, "overflowMethod": "ShrinkContent", "depth": 3,
          "effectStyle": "Outline", "effectColor": "#5a3a28", "effectDistance": [3, 3]}]},
      {"name": "btnResume", "position": [0, -380, 0], "components": [
         {"type": "UISprite", "spriteName": "btn_primary", "spriteType": "Sliced",
          "width": 520, "height": 150, "depth": 2, "raycastTarget": true},
         {"type": "UIButton",
          "onClick": [{"target": "", "component": "StandInPausePanel", "method": "OnClick_Resume"}]}],
       "children": [
         {"name": "Label", "components": [
            {"type": "UILabel", "text": "@RESUME", "fontSize": 56, "width": 440, "height": 100,
             "depth": 4}]}]}]}]})json");
    Entity& panel = Template::Load("StandInPausePanel").Instantiate(&root->entity());
    // Thirty frames of 1/60 s make 0.5 s, longer than the 0.25 s scale and the 0.2 s fade, so the
    // button has its full size and final place when it is pressed.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(panel.Find("Frame/lblTitle")->GetComponent<UILabel>()->FontName(), "Quicksand-Bold");
    // The frame sits at the root's centre, so the button's local position is also its design
    // point. At the default output it is pixel (540, 1340), since 960 + 380 = 1340.
    Input::PushPointer(At(PointerPhase::Down, 0, -380));
    Frame();
    Input::PushPointer(At(PointerPhase::Up, 0, -380));
    Frame();
    EXPECT_EQ(panel.GetComponent<StandInPausePanel>()->resumed, 1);
}

}  // namespace
}  // namespace Engine::WidgetTest
