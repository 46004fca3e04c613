#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/ui/input/IBackButtonTarget.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo::NavigationTest {

/// Every lifecycle step of the test panels, as "Name.Step".
std::vector<std::string>& Journal();

/// A panel that writes its steps down; its OK button closes it with the answer "yes".
class TestPanel : public UIPanelController {
public:
    static void Describe(Engine::Fields<TestPanel>& fields);

    void OnClick_Ok();
    void OnClick_Open();
    int clicks = 0;

    void OnAwake() override { Note("Awake"); }
    void OnStart() override { Note("Start"); }
    void OnBeforeClosing() override;
    void OnClose() override { Note("Close"); }
    void OnBecameTopPanel() override { Note("Top"); }
    void OnShow(bool changed) override { Note(changed ? "Show+" : "Show"); }
    void OnHide(bool changed) override { Note(changed ? "Hide+" : "Hide"); }

private:
    void Note(const std::string& step) { Journal().push_back(entity().GetName() + "." + step); }
};

/// An opener that receives a panel's answer through a close delegate named by text.
class TestOpener : public Engine::Component {
public:
    static void Describe(Engine::Fields<TestOpener>& fields) {
        fields.Method("OnClose_Popup", &TestOpener::OnClose_Popup);
    }
    void OnClose_Popup(std::string answer) { answers.push_back(answer); }
    bool WantsUpdates() const override { return false; }
    std::vector<std::string> answers;
};

/// What a scene component does with the back key: the top panel's own back handling, unless
/// the blocker is on or the panel takes no input.
class TestBackTarget : public IBackButtonTarget {
public:
    bool CanGoBack() override;
    void GoBack() override;
};

/// A world with the game's shared UI templates and art, test panels and two test scenes
/// ("Title" without loading, "Game" with loading and a way back to the title), drawn by a UI
/// camera at 1080 × 1920 so that one design unit is one pixel.
class NavigationFixture : public UiTestWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads a scene now and lets its panels open.
    void Enter(const std::string& scene);
    UINavigationController& Nav() const;
    TestPanel* Top() const;

    static void Push(Engine::PointerPhase phase, float x, float y);
    /// A press and a release at a design point (x right, y up from the centre).
    static void Tap(float x, float y);
    void PressBack();
    /// Enough frames for a panel to open or close.
    static void Settle() { Frames(40); }

    static std::string PanelTemplate(const std::string& name, const std::string& config, bool tween = true,
                                     const std::string& extraChildren = "");
    static std::string SceneText(const std::string& rootPanel, const std::string& navigation = "");

    TestBackTarget backTarget;
};

}  // namespace Korvo::NavigationTest
