#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/services/AnalyticControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/PanelBase.h"
#include "platform/render/RenderDevice.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/EventDelegate.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {

/// Keeps the analytics events that carry a "button" (as "EVENT button") or a "type".
class EventRecorder : public Korvo::AnalyticsImpl {
public:
    explicit EventRecorder(std::vector<std::string>& events) : events(events) {}
    void TrackCustomEvent(std::string_view eventName, const StringTable& parameters) override {
        std::string line(eventName);
        for (const char* key : {"button", "type", "name"})
            if (auto found = parameters.find(key); found != parameters.end())
                line += " " + found->second;
        events.push_back(line);
    }

private:
    std::vector<std::string>& events;
};

/// The shipped panel templates over a navigation controller whose root panel stands for the
/// board: popups are pushed by id as the board pushes them, with a close delegate that keeps
/// the result and a closed callback that counts.
class BoardPopupTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        events.clear();
        result.reset();
        closedCount = 0;
        opened = false;
        Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
        device = Engine::RenderDevice::CreateHeadless(540, 960);
        Korvo::AnalyticControl::SetImpl(std::make_unique<EventRecorder>(events));
        Engine::Entity& root = Engine::Entity::Create("UI Root");
        root.AddComponent<Engine::UIRoot>();
        Engine::Entity& board = Engine::Entity::Create("Board", &root);
        board.AddComponent<Engine::UIPanel>();
        board.AddComponent<PanelBase>();
        navigation = &root.AddComponent<Korvo::UINavigationController>();
        Frames(2);
    }
    void TearDown() override {
        device.reset();
        GameTest::TearDown();
    }

    /// Pushes the popup and runs the frames that open it.
    template <class P>
    P* Open(std::string_view id) {
        Korvo::UIPanelController* pushed = navigation->PushPanel(id);
        auto* panel = dynamic_cast<P*>(pushed);
        if (panel == nullptr)
            return nullptr;
        opened = false;
        panel->onClose.Add(Engine::EventDelegate::WithParameters(
            Engine::Delegate<void(const std::vector<Engine::EventDelegate::Parameter>&)>::Lambda(
                [this](const std::vector<Engine::EventDelegate::Parameter>& parameters) {
                    result = parameters.empty() ? std::string() : parameters[0].value;
                }),
            1, true));
        panel->onClosed.Add(Engine::EventDelegate::Lambda([this] { ++closedCount; }, nullptr, nullptr, true));
        panel->onStart.Add(Engine::EventDelegate::Lambda([this] { opened = true; }, nullptr, nullptr, true));
        return panel;
    }
    /// Frames until the popup pushed last has opened (its start step has run).
    bool UntilOpened() {
        return FramesUntil([&] { return opened; });
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    template <class F>
    static bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        }
        return done();
    }
    bool Closed() const { return closedCount > 0; }
    /// The back key as the scene component hands it to the top panel.
    void Back() const {
        Korvo::UIPanelController* top = navigation->topPanel();
        if (top != nullptr && top->takesInput() && top->CanGoBack())
            top->GoBack();
    }
    bool Has(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    static bool Shown(const Engine::Component* part) {
        return part != nullptr && part->entity().activeSelf();
    }
    template <class C>
    static bool Shown(const Engine::Ref<C>& part) {
        return Shown(static_cast<const Engine::Component*>(part.Get()));
    }
    static bool Shown(const Engine::Ref<Engine::Entity>& entity) {
        return entity.Get() != nullptr && entity->activeSelf();
    }

    std::unique_ptr<Engine::RenderDevice> device;
    Korvo::UINavigationController* navigation = nullptr;
    std::vector<std::string> events;
    std::optional<std::string> result;
    int closedCount = 0;
    bool opened = false;
};

}  // namespace Tallyplunk::Testing
