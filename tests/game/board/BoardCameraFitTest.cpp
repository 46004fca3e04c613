/*
 * Resizes the output several times under one camera entity and checks, in screen pixels, what
 * BoardCameraFit leaves on show. Each pass sets a size, runs one frame so that the fit can follow
 * it, then projects world corners through the camera and compares them with the screen's edges.
 * Screen y grows downward from the top edge while world y grows upward. The banner takes a strip
 * at the bottom whose height is a share of the screen's width, not of its height.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "game/core/board/BoardCameraFit.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SpriteRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk {
namespace {

using BoardCameraFitTest = Testing::GameTest;

TEST_F(BoardCameraFitTest, TheBoardIsWholeOnScreenAndClearOfTheBanner) {
    Engine::Entity& eye = Engine::Entity::Create("Main Camera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    auto& fit = eye.AddComponent<BoardCameraFit>();
    // One entity goes through all five sizes, tall and flat, so the fit has to follow each change
    // instead of holding its first result.
    const struct {
        int width;
        int height;
    } screens[] = {{540, 960}, {768, 1024}, {1080, 2340}, {1200, 900}, {2000, 400}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Engine::Camera::SetOutputSize(screen.width, screen.height);
        // The frame has to come after the size change, because the checks below read the camera as
        // this frame left it.
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        // Even the widest of these leaves more than a tenth of the screen above the banner.
        const float banner = fit.bannerShare * static_cast<float>(screen.width);
        const glm::vec2 topLeft = camera.WorldToScreenPoint({-fit.halfWidth, fit.top});
        const glm::vec2 bottomRight = camera.WorldToScreenPoint({fit.halfWidth, fit.bottom});
        // Half a pixel absorbs float rounding where an edge of the board lies right on an edge of
        // the screen.
        constexpr float slack = 0.5f;  // pixels
        EXPECT_GE(topLeft.x, -slack);
        EXPECT_GE(topLeft.y, -slack);
        EXPECT_LE(bottomRight.x, static_cast<float>(screen.width) + slack);
        EXPECT_LE(bottomRight.y, static_cast<float>(screen.height) - banner + slack);
        EXPECT_GE(camera.orthographicSize, fit.minSize);
    }
}

// Every chef's restaurant fills the screen around the board, from the widest window the layout
// holds (3:4) to the phone's 9:16: no bare strip of the clear colour at a side, the top or
// above the banner. The board stands each backdrop at its middle, as here.
TEST_F(BoardCameraFitTest, EveryRestaurantBackdropFillsTheScreen) {
    Engine::Resources::SetRoot(std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources");
    Engine::Entity& eye = Engine::Entity::Create("Main Camera");
    eye.transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = eye.AddComponent<Engine::Camera>();
    auto& fit = eye.AddComponent<BoardCameraFit>();
    std::vector<const Engine::SpriteRenderer*> backdrops;
    for (int chef = 0; chef < 15; ++chef) {
        Engine::Entity& made =
            Engine::Template::Load(fmt::format("Theme/Theme_BG_{:02}", chef)).Instantiate();
        backdrops.push_back(made.GetComponent<Engine::SpriteRenderer>());
        // Stops the test here, since the loop below calls WorldBounds through these pointers
        // without another check.
        ASSERT_NE(backdrops.back(), nullptr);
    }
    const struct {
        int width;
        int height;
    } screens[] = {{768, 1024}, {1536, 2048}, {600, 900}, {540, 960}};
    for (const auto& screen : screens) {
        Engine::Camera::SetOutputSize(screen.width, screen.height);
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        const float aboveBanner =
            static_cast<float>(screen.height) - fit.bannerShare * static_cast<float>(screen.width);
        for (std::size_t chef = 0; chef < backdrops.size(); ++chef) {
            SCOPED_TRACE(fmt::format("{}x{}, backdrop {}", screen.width, screen.height, chef));
            const Engine::RectF bounds = backdrops[chef]->WorldBounds();
            // Bottom() is the larger y of the rectangle. In a world where y grows upward that is
            // the upper edge, so it belongs to the top left corner on screen, and bounds.y to the
            // bottom right one.
            const glm::vec2 topLeft = camera.WorldToScreenPoint({bounds.x, bounds.Bottom()});
            const glm::vec2 bottomRight = camera.WorldToScreenPoint({bounds.Right(), bounds.y});
            // The comparisons run the opposite way to the board's: a backdrop must reach or pass
            // each edge, and no slack is given.
            EXPECT_LE(topLeft.x, 0.0f);
            EXPECT_LE(topLeft.y, 0.0f);
            EXPECT_GE(bottomRight.x, static_cast<float>(screen.width));
            EXPECT_GE(bottomRight.y, aboveBanner);
        }
    }
}

}  // namespace
}  // namespace Tallyplunk
