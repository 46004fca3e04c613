/*
 * Draws a small scene on a headless device and reads single pixels to prove when an outline
 * appears, where it lies and when it goes away. The fixture builds a camera and two white squares.
 * A test adds the outline component, registers renderers through static calls that reach the
 * enabled instance, rebuilds its command list and captures a frame. Registering alone changes
 * nothing on screen, so the order of add, rebuild and capture matters. The last test stands apart
 * and checks the order of a queue of gizmo actions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/ui/render/GizmosDrawer.h"
#include "framework/ui/render/Outline3D.h"
#include "platform/render/Image.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/framework/ui/UiTestWorld.h"

namespace Korvo {
namespace {

using Engine::Rgba8;

constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kRed{255, 0, 0, 255};

class OutlineTest : public UiTestWorld {
protected:
    void SetUp() override {
        UiTestWorld::SetUp();
        Write("Art/white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                               R"(<rect width="100" height="100" fill="#ffffff"/></svg>)");
        // The camera below shows 2 * 5 = 10 units over these 100 pixels, so one unit is ten
        // pixels. The pixel coordinates in the tests rest on both numbers.
        device = Engine::RenderDevice::CreateHeadless(100, 100);
        eye = &Engine::Entity::Create("Camera");
        camera = &eye->AddComponent<Engine::Camera>();
        camera->orthographicSize = 5.0f;
        // Has to stay the same colour as kBlue, which the tests compare with to recognise bare
        // background.
        camera->backgroundColour = Engine::Color::FromRgba(0x0000FFFF);
        // A white square one unit (ten pixels) wide at the centre: pixels 45 to 54.
        square = &Engine::Entity::Create("square").AddComponent<Engine::SpriteRenderer>();
        square->sprite = Engine::Graphics::LoadSprite("Art/white");
        other = &Engine::Entity::Create("other").AddComponent<Engine::SpriteRenderer>();
        other->sprite = square->sprite;
        // Three units right of the centre is pixel 50 + 30 = 80, so this square covers 75 to 84
        // and a stray outline around it would show at 86.
        other->transform().SetPosition({3, 0, 0});

        mesh = std::make_unique<Engine::Material>();
        effect = std::make_unique<Engine::Material>();
        effect->shader = "Effects/Outline";
        effect->SetFloat("_OutlineSize", 3.0f);
        effect->SetColour("_OutlineColor", Engine::Color{1, 0, 0, 1});
    }
    void TearDown() override {
        device.reset();
        UiTestWorld::TearDown();
    }
    // The entity is inactive while the fields are filled in, so the component is first enabled
    // with its camera and both materials in place. The materials are passed as plain pointers and
    // stay owned by the fixture.
    Outline3D& AddOutline() {
        eye->SetActive(false);
        Outline3D& outline = eye->AddComponent<Outline3D>();
        outline.targetCamera = camera;
        outline.meshMaterial = mesh.get();
        outline.effectMaterial = effect.get();
        eye->SetActive(true);
        return outline;
    }
    Engine::Image Frame() { return Engine::SceneRenderer::CaptureFrame(*device); }

    std::unique_ptr<Engine::RenderDevice> device;
    Engine::Entity* eye = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::SpriteRenderer* square = nullptr;
    Engine::SpriteRenderer* other = nullptr;
    std::unique_ptr<Engine::Material> mesh;
    std::unique_ptr<Engine::Material> effect;
};

TEST_F(OutlineTest, RegisteredRenderersGetAnOutlineOnceRebuilt) {
    EXPECT_FALSE(Outline3D::AddRenderer(*square)) << "no enabled instance yet";
    EXPECT_FALSE(Outline3D::Rebuild(true));
    Outline3D& outline = AddOutline();
    EXPECT_EQ(Outline3D::instance(), &outline);
    EXPECT_EQ(camera->commandBufferCount(), 1);
    EXPECT_EQ(outline.commandBuffer()->GetName(), "Outline3D Render");

    // The result tells whether the set of renderers changed, so adding the same one twice gives
    // false the second time, as does removing it twice.
    EXPECT_TRUE(Outline3D::AddRenderer(*square));
    EXPECT_FALSE(Outline3D::AddRenderer(*square));
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.At(56, 50), kBlue) << "nothing shows before the rebuild";

    EXPECT_TRUE(Outline3D::Rebuild(false));
    EXPECT_FALSE(Outline3D::Rebuild(false)) << "nothing changed since";
    frame = Frame();
    EXPECT_EQ(frame.At(50, 50), kWhite) << "the object itself";
    // Pixel 56 is two beyond the square's edge at 54 and so within the outline size of 3. Pixel 43
    // is two beyond the edge at 45 on the other axis, while 60 is six away.
    EXPECT_EQ(frame.At(56, 50), kRed) << "the outline just outside it";
    EXPECT_EQ(frame.At(50, 43), kRed);
    EXPECT_EQ(frame.At(60, 50), kBlue) << "beyond the outline's width";
    EXPECT_EQ(frame.At(86, 50), kBlue) << "an object not registered has none";
    EXPECT_EQ(frame.At(80, 50), kWhite);

    EXPECT_TRUE(Outline3D::RemoveRenderer(*square));
    EXPECT_FALSE(Outline3D::RemoveRenderer(*square));
    EXPECT_TRUE(Outline3D::Rebuild(false));
    EXPECT_EQ(Frame().At(56, 50), kBlue);
    EXPECT_FALSE(Outline3D::ClearAll()) << "nothing to clear";
}

TEST_F(OutlineTest, TheMaskCanBeShownAsItIsAndDestroyedRenderersAreSkipped) {
    Outline3D& outline = AddOutline();
    outline.visualizeRenderTarget = true;
    Outline3D::AddRenderer(*square);
    Outline3D::AddRenderer(*other);
    Outline3D::Rebuild(true);
    Engine::Image frame = Frame();
    EXPECT_EQ(frame.At(50, 50), kWhite);
    // Alpha is replaced by 255 before comparing, so the check covers the colour channels alone.
    const Rgba8 empty = frame.At(20, 50);
    EXPECT_EQ((Rgba8{empty.r, empty.g, empty.b, 255}), (Rgba8{0, 0, 0, 255}))
        << "the mask is black elsewhere";

    // No RemoveRenderer call comes first, so the next rebuild has to cope with a registered
    // renderer that is gone and still outline the square.
    Engine::SceneManager::DestroyImmediate(other->entity());
    outline.visualizeRenderTarget = false;
    Outline3D::Rebuild(true);
    frame = Frame();
    EXPECT_EQ(frame.At(56, 50), kRed);
    EXPECT_TRUE(Outline3D::ClearAll());
    EXPECT_TRUE(outline.isDirty());
}

TEST_F(OutlineTest, DisablingDetachesTheCommandListAndEnablingAttachesANewOne) {
    Outline3D& outline = AddOutline();
    Outline3D::AddRenderer(*square);
    Outline3D::Rebuild(true);
    // A Ref does not keep the command list alive: it turns false once disabling has released the
    // list.
    Engine::Ref<Engine::CommandBuffer> first(outline.commandBuffer());
    outline.SetEnabled(false);
    EXPECT_EQ(Outline3D::instance(), nullptr);
    EXPECT_EQ(camera->commandBufferCount(), 0);
    EXPECT_FALSE(first);
    EXPECT_EQ(Frame().At(56, 50), kBlue);
    // False although the square is still registered, because without an enabled instance the
    // static calls have nothing to act on.
    EXPECT_FALSE(Outline3D::ClearAll());

    outline.SetEnabled(true);
    EXPECT_EQ(camera->commandBufferCount(), 1);
    EXPECT_EQ(outline.targets().size(), 1u) << "registrations outlive the disabling";
    // No Rebuild call comes in between: enabling fills the new command list from the kept
    // registrations.
    EXPECT_EQ(Frame().At(56, 50), kRed);

    // With the reference emptied, OnValidate has to find a camera again. The count still at 1
    // shows that the command list is not attached twice.
    outline.targetCamera.Reset();
    outline.OnValidate();
    EXPECT_EQ(outline.targetCamera.Get(), camera) << "the camera of its own entity";
    EXPECT_EQ(camera->depthTextureMode, Engine::Camera::DepthTextureMode::Depth);
    EXPECT_EQ(camera->commandBufferCount(), 1);
}

TEST_F(OutlineTest, GizmoActionsQueueInOrder) {
    std::vector<int> ran;
    GizmosDrawer::Enqueue([&ran] { ran.push_back(1); });
    GizmosDrawer::Enqueue([&ran] { ran.push_back(2); });
    // Had Enqueue already run an action, it would show up as an extra entry in ran.
    for (const auto& action : GizmosDrawer::instance().queue())
        action();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace Korvo
