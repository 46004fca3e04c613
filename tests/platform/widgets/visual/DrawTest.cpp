#include "platform/render/RenderDevice.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/widgets/text/UILabel.h"
#include "tests/platform/widgets/WidgetTestSupport.h"

namespace Engine::WidgetTest {
namespace {

// Half the design size: one design unit is half a pixel, the centre is (270, 480).
class DrawTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        device = RenderDevice::CreateHeadless(540, 960);
        Camera::SetOutputSize(540, 960);
        Square("red", "#ff0000");
        Square("green", "#00ff00");
        Square("blue", "#0000ff");
        // A red frame 20 units thick around a blue middle, sliced by its border.
        Write("Art/UI/frame.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
              R"(<rect width="100" height="100" fill="#ff0000"/><rect x="20" y="20" width="60" height="60" )"
              R"(fill="#0000ff"/></svg>)");
        Write("Art/UI/slices.json", R"({"frame": {"left": 20, "bottom": 20, "right": 20, "top": 20}})");
    }
    void TearDown() override {
        device.reset();
        WidgetFixture::TearDown();
    }
    Rgba8 Draw(int x, int y) {
        Frame();
        SceneRenderer::DrawFrame(*device, true);
        return device->ReadPixels().At(x, y);
    }
    Rgba8 Pixel(int x, int y) { return device->ReadPixels().At(x, y); }
    static bool Is(Rgba8 pixel, std::uint32_t rgb) {
        return std::abs(pixel.r - static_cast<int>((rgb >> 16) & 0xFF)) < 8 &&
               std::abs(pixel.g - static_cast<int>((rgb >> 8) & 0xFF)) < 8 &&
               std::abs(pixel.b - static_cast<int>(rgb & 0xFF)) < 8;
    }

    std::unique_ptr<RenderDevice> device;
};

TEST_F(DrawTest, WidgetsSortByPanelDepthThenWidgetDepth) {
    struct Case {
        int depthA, depthB, red, blue;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {2, 1, 0, -1, 0xFF0000},  // panel A in front, red over blue inside it
        {1, 2, 0, -1, 0x00FF00},  // panel B in front, whatever its widget's depth
        {2, 1, 0, 5, 0x0000FF},   // inside A, the deeper widget wins
    };
    Entity& a = Panel("A", 0);
    Entity& b = Panel("B", 0);
    // The navigation stack's distances between panels change neither order nor visibility.
    a.transform().SetLocalPosition({0, 0, -1800});
    b.transform().SetLocalPosition({0, 0, -600});
    UISprite& red = Sprite("red", a, "red", {0, 0}, {200, 200});
    UISprite& blue = Sprite("blue", a, "blue", {0, 0}, {200, 200});
    Sprite("green", b, "green", {0, 0}, {200, 200}, 100);
    for (const Case& c : cases) {
        a.GetComponent<UIPanel>()->depth = c.depthA;
        b.GetComponent<UIPanel>()->depth = c.depthB;
        red.depth = c.red;
        blue.depth = c.blue;
        const Rgba8 centre = Draw(270, 480);
        EXPECT_TRUE(Is(centre, c.expected))
            << c.depthA << "/" << c.depthB << "/" << c.red << "/" << c.blue << ": " << int(centre.r) << ","
            << int(centre.g) << "," << int(centre.b);
    }
}

TEST_F(DrawTest, ASlicedSpriteKeepsItsBorderAndAClippingPanelCutsItsWidgets) {
    Entity& panel = Panel("Panel", 1);
    UISprite& frame = Sprite("frame", panel, "frame", {0, 0}, {800, 400});
    frame.type = UISprite::Type::Sliced;
    // 800 × 400 units are 400 × 200 pixels from (70, 380); the border stays 20 units, 10 pixels,
    // where a stretched frame's would be 80 by 40 pixels. The inner edge of the border is
    // smoothed over one texel of the stretched middle.
    Draw(270, 480);
    EXPECT_TRUE(Is(Pixel(74, 480), 0xFF0000));
    EXPECT_TRUE(Is(Pixel(110, 480), 0x0000FF)) << "a stretched frame would be red here";
    EXPECT_TRUE(Is(Pixel(270, 384), 0xFF0000));
    EXPECT_TRUE(Is(Pixel(270, 404), 0x0000FF));
    EXPECT_TRUE(Is(Pixel(466, 576), 0xFF0000));
    EXPECT_TRUE(Is(Pixel(60, 480), 0x000000));

    auto& clip = *panel.GetComponent<UIPanel>();
    clip.clipping = UIPanel::Clipping::SoftClip;
    clip.baseClipRegion = {-200, 0, 400, 1000};  // the left half of the frame
    Draw(270, 480);
    EXPECT_TRUE(Is(Pixel(74, 480), 0xFF0000));
    EXPECT_TRUE(Is(Pixel(266, 480), 0x0000FF));
    EXPECT_TRUE(Is(Pixel(300, 480), 0x000000)) << "cut by the clip";
    EXPECT_TRUE(Is(Pixel(466, 576), 0x000000));

    // Soft edges: 40 units (20 pixels) of fade inside the clip's left and right edges.
    clip.clipSoftness = {40, 0};
    Draw(270, 480);
    EXPECT_TRUE(Is(Pixel(230, 480), 0x0000FF)) << "beyond the band";
    const Rgba8 faded = Pixel(266, 480);  // 4 pixels in: a fifth of the colour
    EXPECT_NEAR(faded.b, 51, 12);
    EXPECT_TRUE(Is(Pixel(300, 480), 0x000000));
}

TEST_F(DrawTest, ALabelDrawsInsideItsRectangle) {
    Entity& panel = Panel("Panel", 1);
    Entity& entity = Entity::Create("Label", &panel);
    entity.transform().SetLocalPosition({0, 400, 0});
    auto& label = entity.AddComponent<UILabel>();
    label.width = 600;
    label.height = 120;
    label.fontSize = 100;
    label.SetText("PLAY");
    Draw(270, 480);
    // The rectangle is 300 × 60 pixels around (270, 280).
    const Image shown = device->ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 150; y < 410; ++y)
        for (int x = 0; x < 540; x += 2) {
            const Rgba8 p = shown.At(x, y);
            const bool lit = p.r > 128 && p.g > 128 && p.b > 128;
            const bool within = x >= 120 && x < 420 && y >= 250 && y < 310;
            (within ? inside : outside) += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 300);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace Engine::WidgetTest
