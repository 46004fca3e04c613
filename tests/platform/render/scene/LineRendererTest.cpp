/*
 * Captures headless frames of one three-point line and samples pixels to see where its band lies.
 * The second capture reuses the line the first one set up, now with local points and closed.
 */
#include <gtest/gtest.h>

#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/LineRenderer.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

class LineRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        device = RenderDevice::CreateHeadless(100, 100);
        // Ten world units across: a unit is ten pixels, the origin at the centre.
        auto& camera = Entity::Create("Camera").AddComponent<Camera>();
        // World (x, y) lands on pixel (50 + 10x, 50 - 10y), as image rows count downwards.
        camera.orthographicSize = 5.0f;
        camera.backgroundColour = Color::FromRgba(0x000000FF);
    }
    void TearDown() override {
        device.reset();
        World::Reset();
    }
    std::unique_ptr<RenderDevice> device;
};

TEST_F(LineRendererTest, DrawsBandsAlongItsPointsInLocalOrWorldSpace) {
    Entity& holder = Entity::Create("line");
    holder.transform().SetPosition({0.0f, 2.0f, 0.0f});
    auto& line = holder.AddComponent<LineRenderer>();
    line.startWidth = line.endWidth = 0.6f;
    line.startColor = line.endColor = Color::FromRgba(0xFF0000FF);
    // The corners fall on pixels (20, 50), (80, 50) and (80, 90), with a band 6 pixels wide.
    line.SetPositions({{-3, 0, 0}, {3, 0, 0}, {3, -4, 0}});

    Image frame = SceneRenderer::CaptureFrame(*device);
    EXPECT_EQ(frame.At(50, 50), (Rgba8{255, 0, 0, 255})) << "world space ignores the entity";
    EXPECT_EQ(frame.At(80, 70), (Rgba8{255, 0, 0, 255})) << "the second segment runs down at x = 3";
    EXPECT_EQ(frame.At(50, 30), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(frame.At(20, 70), (Rgba8{0, 0, 0, 255})) << "an open line does not close";

    line.useWorldSpace = false;
    line.loop = true;
    // The entity's height of 2 lifts the corners to (20, 30), (80, 30) and (80, 70). The closing
    // side runs from the last to the first, through (50, 50) half way and (35, 40) at three
    // quarters.
    frame = SceneRenderer::CaptureFrame(*device);
    EXPECT_EQ(frame.At(50, 30), (Rgba8{255, 0, 0, 255})) << "local points follow the entity up by 2";
    EXPECT_EQ(frame.At(80, 80), (Rgba8{0, 0, 0, 255})) << "the side now ends two units higher";
    EXPECT_EQ(frame.At(50, 50), (Rgba8{255, 0, 0, 255})) << "the loop's closing diagonal";
    EXPECT_EQ(frame.At(35, 40), (Rgba8{255, 0, 0, 255}));
    EXPECT_THROW(line.GetPosition(3), std::out_of_range);
}

}  // namespace
}  // namespace Engine
