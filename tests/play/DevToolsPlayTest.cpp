#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "framework/services/DebugControl.h"
#include "platform/scene/Entity.h"
#include "tests/play/PlaySession.h"

namespace {

using Json = nlohmann::ordered_json;

/// The development scenes and aids, in a whole game with the cash-reward service open.
class DevToolsPlay : public Tallyplunk::Play::PlaySession {
protected:
    DevToolsPlay() { publisher = "open"; }
};

TEST_F(DevToolsPlay, TheUnitViewerPagesThroughLevelsAndReportsCarryTheNavigation) {
    Run("settle");
    EXPECT_FALSE(session->Execute("scene Nowhere")["ok"].get<bool>());
    Run("scene TestUnits");
    Json first = Run("state");
    EXPECT_EQ(first["scene"], "TestUnits");
    EXPECT_EQ(first["texts"][0], "1: 0 ~ 53");
    EXPECT_EQ(first["buttons"], Json::array({"btnPrevM", "btnPrev", "btnNext", "btnNextM"}));
    Run("press btnNext");
    Json second = Run("state");
    EXPECT_EQ(second["texts"][0], "2: 54 ~ 107");
    EXPECT_EQ(second["errors"], Json::array());

    // A report made here names the scenes passed through, from the navigation controller.
    auto& control = Engine::Entity::Create("reports").AddComponent<Korvo::DebugControl>();
    Engine::WebForm form = control.MakeReportForm("state");
    ASSERT_NE(form.Find("history_ui_scene"), nullptr);
    EXPECT_NE(form.Find("history_ui_scene")->find("TestUnits"), std::string::npos)
        << *form.Find("history_ui_scene");
    EXPECT_NE(form.Find("history_ui_nav")->find("SCN:TestUnits"), std::string::npos);
    EXPECT_EQ(form.Fields().back().name, "data");

    Run("back");
    Run("step 10");
    EXPECT_EQ(Run("state")["scene"], "Title");
}

}  // namespace
