#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/events/UIEventReceiver.h"
#include "platform/widgets/visual/UISprite.h"
#include "tests/support/TestFolder.h"

namespace Engine::WidgetTest {

constexpr int uiLayer = 5;

/// Writes down every event its entity receives, as "name.Event".
class EventProbe : public Component, public IUIEventReceiver {
public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    void OnPress(bool pressed) override { Note(pressed ? "Press" : "Release"); }
    void OnClick() override { Note("Click"); }
    void OnDoubleClick() override { Note("DoubleClick"); }
    void OnDragStart() override { Note("DragStart"); }
    void OnDrag(glm::vec2) override { Note("Drag"); }
    void OnDragEnd() override { Note("DragEnd"); }
    bool WantsUpdates() const override { return false; }

private:
    void Note(const char* what) { Journal().push_back(entity().GetName() + "." + what); }
};

/// A world with a UI root, a UI camera of size 1 on the UI layer and art in a temporary
/// resource folder. The output is 1080 × 1920 unless a test changes it, so one design
/// unit is one pixel and the screen's centre is the root's origin.
class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        EventProbe::Journal().clear();
        folder = Engine::Test::TestFolder("widget-test");
        std::filesystem::create_directories(folder / "Art" / "UI");
        Resources::SetRoot(folder);
        Camera::SetOutputSize(1080, 1920);
        Entity& top = Entity::Create("UI Root");
        top.layer = uiLayer;
        root = &top.AddComponent<UIRoot>();
        Entity& eye = Entity::Create("Camera", &top);
        eye.layer = uiLayer;
        eye.transform().SetLocalPosition({0, 0, -1000});
        camera = &eye.AddComponent<Camera>();
        camera->orthographicSize = 1.0f;
        camera->cullingMask = 1u << uiLayer;
        camera->backgroundColour = Color::FromRgba(0x000000FF);
        eye.AddComponent<UICamera>();
    }
    void TearDown() override {
        World::Reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << text;
    }
    /// A square SVG of one colour, `size` units across.
    void Square(const std::string& name, const char* colour, int size = 100) {
        const std::string s = std::to_string(size);
        Write("Art/UI/" + name + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s +
                                             "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " " + s +
                                             "\"><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"" +
                                             colour + "\"/></svg>");
    }
    static void Frame() { FrameLoop::RunFrame(1.0f / 60.0f); }
    /// The pixel of a design point (x right, y up from the centre) at the default output.
    static PointerEvent At(PointerPhase phase, float x, float y) {
        return PointerEvent{phase, 540.0f + x, 960.0f - y, -1.0, 0};
    }
    Entity& Panel(const char* name, int depth, Entity* parent = nullptr) {
        Entity& entity = Entity::Create(name, parent != nullptr ? parent : &root->entity());
        entity.AddComponent<UIPanel>().depth = depth;
        return entity;
    }
    UISprite& Sprite(const char* name, Entity& parent, const char* art, glm::vec2 at, glm::vec2 size,
                     int depth = 0) {
        Entity& entity = Entity::Create(name, &parent);
        entity.transform().SetLocalPosition({at.x, at.y, 0});
        auto& sprite = entity.AddComponent<UISprite>();
        sprite.spriteName = art;
        sprite.width = size.x;
        sprite.height = size.y;
        sprite.depth = depth;
        return sprite;
    }

    std::filesystem::path folder;
    UIRoot* root = nullptr;
    Camera* camera = nullptr;
};

}  // namespace Engine::WidgetTest
