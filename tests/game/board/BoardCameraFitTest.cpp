#include <gtest/gtest.h>

#include "game/core/board/BoardCameraFit.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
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
    const struct {
        int width;
        int height;
    } screens[] = {{540, 960}, {768, 1024}, {1080, 2340}, {1200, 900}, {2000, 400}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        Engine::Camera::SetOutputSize(screen.width, screen.height);
        Engine::FrameLoop::RunFrame(1.0f / 60.0f);
        // Even the widest of these leaves more than a tenth of the screen above the banner.
        const float banner = fit.bannerShare * static_cast<float>(screen.width);
        const glm::vec2 topLeft = camera.WorldToScreenPoint({-fit.halfWidth, fit.top});
        const glm::vec2 bottomRight = camera.WorldToScreenPoint({fit.halfWidth, fit.bottom});
        constexpr float slack = 0.5f;  // pixels
        EXPECT_GE(topLeft.x, -slack);
        EXPECT_GE(topLeft.y, -slack);
        EXPECT_LE(bottomRight.x, static_cast<float>(screen.width) + slack);
        EXPECT_LE(bottomRight.y, static_cast<float>(screen.height) - banner + slack);
        EXPECT_GE(camera.orthographicSize, fit.minSize);
    }
}

}  // namespace
}  // namespace Tallyplunk
