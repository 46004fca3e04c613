#pragma once

#include <string>

#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/UICamera.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {

// A fresh world with a UI root and a UI camera at 1080 × 1920 (one design unit is one pixel,
// the screen's centre the root's origin), an in-memory preference store and a panel to put
// templates in.
class PresentationWorld : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Engine::Preferences::OpenInMemory();
        Engine::Camera::SetOutputSize(1080, 1920);
        Engine::Entity& top = Engine::Entity::Create("UI Root");
        top.layer = 5;
        root = &top.AddComponent<Engine::UIRoot>();
        Engine::Entity& eye = Engine::Entity::Create("Camera", &top);
        eye.transform().SetLocalPosition({0, 0, -1000});
        camera = &eye.AddComponent<Engine::Camera>();
        camera->orthographicSize = 1.0f;
        camera->cullingMask = 1u << 5;
        camera->backgroundColour = Engine::Color::FromRgba(0x000000FF);
        eye.AddComponent<Engine::UICamera>();
        panel = &Engine::Entity::Create("Panel", &top);
        panel->AddComponent<Engine::UIPanel>();
    }
    // Writes a template and makes a copy of it in the panel.
    Engine::Entity& Make(const std::string& name, const std::string& json) {
        Write(name + ".json", json);
        return Engine::Template::Load(name).Instantiate(panel);
    }
    static void Push(Engine::PointerPhase phase, float x, float y, int id = 0) {
        Engine::Input::PushPointer(Engine::PointerEvent{phase, 540.0f + x, 960.0f - y, -1.0, id});
    }
    static void Tap(float x, float y) {
        Push(Engine::PointerPhase::Down, x, y);
        Frames(1);
        Push(Engine::PointerPhase::Up, x, y);
        Frames(1);
    }

    Engine::UIRoot* root = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Entity* panel = nullptr;
};

}  // namespace Korvo
