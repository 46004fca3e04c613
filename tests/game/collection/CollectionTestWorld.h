#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/AnalyticControl.h"
#include "framework/services/AnalyticsImpl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "framework/ui/navigation/UIPanelController.h"
#include "platform/host/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {

/// The analytics back-end of the screen tests: it keeps every button event as "EVENT button"
/// and every purchase and use report as "buy item amount where" or "use item amount".
class ScreenAnalytics : public Korvo::AnalyticsImpl {
public:
    explicit ScreenAnalytics(std::vector<std::string>& sent) : sent(sent) {}
    void TrackCustomEvent(std::string_view eventName, const StringTable& parameters) override {
        std::string line(eventName);
        if (auto found = parameters.find("button"); found != parameters.end())
            line += " " + found->second;
        sent.push_back(line);
    }
    void TrackBuy(std::string_view item, int amount, std::string_view where) override {
        sent.push_back("buy " + std::string(item) + " " + std::to_string(amount) + " " + std::string(where));
    }
    void TrackUse(std::string_view item, int amount, std::string_view) override {
        sent.push_back("use " + std::string(item) + " " + std::to_string(amount));
    }

private:
    std::vector<std::string>& sent;
};

/// A scene with the shipped resources and a navigation controller over a plain root panel,
/// on which the screens' panels are opened by id from the shipped panel table.
class CollectionTestWorld : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
        device = Engine::RenderDevice::CreateHeadless(540, 960);
        Korvo::AnalyticControl::SetImpl(std::make_unique<ScreenAnalytics>(sent));
        Engine::Entity& root = Engine::Entity::Create("UI Root");
        root.AddComponent<Engine::UIRoot>();
        Engine::Entity& panel = Engine::Entity::Create("Root", &root);
        panel.AddComponent<Engine::UIPanel>();
        panel.AddComponent<Korvo::UIPanelController>();
        navigation = &root.AddComponent<Korvo::UINavigationController>();
        Frames(2);
    }
    void TearDown() override {
        Engine::Screen::SetOutputSize(540, 960);
        device.reset();
        GameTest::TearDown();
    }

    /// Pushes a panel of the table and runs the frames it takes to open and start.
    template <class P>
    P& Open(std::string_view id) {
        Korvo::UIPanelController* panel = navigation->PushPanel(id);
        EXPECT_NE(panel, nullptr) << id;
        auto* typed = dynamic_cast<P*>(panel);
        EXPECT_NE(typed, nullptr) << id;
        // Long enough for the opening animation, after which the panel starts.
        Frames(30);
        return *typed;
    }
    /// The ids on the stack above the root.
    std::vector<std::string> Stack() const {
        std::vector<std::string> ids;
        for (Korvo::UIPanelController* panel : navigation->panels())
            if (panel->GetPanelType() != "STATIC")
                ids.push_back(panel->GetPanelType());
        return ids;
    }
    /// Closes whatever stands above `panel` (reward and video panels of other screens), frame
    /// by frame, until it is the top again or the stack is empty.
    void CloseAbove(const Korvo::UIPanelController* panel) {
        for (int i = 0; i < 20; ++i) {
            Korvo::UIPanelController* top = navigation->topPanel();
            if (top == nullptr || top == panel || top->GetPanelType() == "STATIC")
                return;
            top->Close(true);
            Frames(3);
        }
    }
    bool Sent(std::string_view line) const {
        for (const std::string& one : sent)
            if (one == line)
                return true;
        return false;
    }
    /// Frames until `done` holds, at most `limit` of them; whether it came to hold.
    template <class F>
    static bool FramesUntil(F done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        return done();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }

    std::unique_ptr<Engine::RenderDevice> device;
    Korvo::UINavigationController* navigation = nullptr;
    std::vector<std::string> sent;
};

}  // namespace Tallyplunk::Testing
