#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "game/screens/promo/WidgetCrossPromotion.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/visual/UITexture.h"
#include "tests/game/promo/PromoTestSupport.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

namespace {

using Json = nlohmann::ordered_json;
using Tallyplunk::Testing::LoopbackServer;
using Tallyplunk::Testing::TinyClip;
namespace fs = std::filesystem;

constexpr std::array<std::uint8_t, 3> red{220, 30, 30};
constexpr std::array<std::uint8_t, 3> blue{30, 30, 220};

/// The shipped game with cross-promotion switched on in its tuning and pointed at a server on
/// loopback: every resource but the tuning is the shipped one.
class GameOverPromotionPlay : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        base =
            fs::temp_directory_path() / ("tallyplunk-promo-play-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(base);
        fs::create_directories(base / "Resources");
        shipped = Engine::Resources::Root();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "GameSettings.json")
                fs::create_symlink(entry.path(), base / "Resources" / entry.path().filename());
        Json tuning = Json::parse(std::ifstream(shipped / "GameSettings.json"));
        tuning["useCrossPromotion"] = true;
        tuning["TEST_ALWAYS_SHOW_PROMOTION"] = true;
        tuning["crossPromotionDataUri"] = server.Url("/common-m{0}.json");
        std::ofstream(base / "Resources" / "GameSettings.json") << tuning.dump(2);
        Engine::Resources::SetRoot(base / "Resources");

        catalogue = R"({"p": [{"a": "com.example.soupsort", "i": "com.example.soupsort", "l": "", "c": ")" +
                    server.Url("/v/clip.mp4") + "\"}]}";
        const std::vector<std::uint8_t> clip = TinyClip::Make({red, red, red, blue, blue, blue});
        video.assign(clip.begin(), clip.end());

        Tools::DriverOptions options;
        options.dataFolder = (base / "data").string();
        options.now = 1738281600;
        options.publisher = "closed";
        session = std::make_unique<Tools::DriverSession>(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        ASSERT_TRUE(session->Started());
    }
    void TearDown() override {
        session.reset();
        Engine::Resources::SetRoot(shipped);
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    Json Run(const std::string& line) {
        Json answer = session->Execute(line);
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        return answer;
    }
    LoopbackServer::Reply Answer(const std::string& target) {
        std::lock_guard lock(mutex);
        if (target.starts_with("/common-m12.json?c="))
            return {200, catalogue};
        if (target == "/v/clip.mp4")
            return {200, video};
        return {404, "missing"};
    }
    /// Every cell taken by blocks that cannot merge, and a falling 32: the next drop ends it.
    static std::string FullBoard() {
        std::string units;
        for (int y = 1; y <= 7; ++y)
            for (int x = 0; x < 5; ++x)
                units += (units.empty() ? "" : ",") + std::string("0;") +
                         std::to_string(1 + (x + y) % 2 + (y < 3 ? 2 : 0)) + ":" + std::to_string(x) + ":" +
                         std::to_string(y);
        return "style?|1|6|0|1|0|0;5:2:0|" + units + "||0:5|3|0";
    }
    /// The colour drawn at the middle of the widget's video screen, read from a shot.
    std::array<int, 3> ScreenColour(Tallyplunk::WidgetCrossPromotion& widget, const std::string& name) {
        Engine::UITexture* screen = widget.screen.Get();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr)
            return {};
        const Engine::RectF bounds = screen->WorldBounds();
        Engine::Camera* camera = Engine::UICamera::FindCameraForLayer(screen->entity().layer);
        EXPECT_NE(camera, nullptr);
        if (camera == nullptr)
            return {};
        const glm::vec2 middle =
            camera->WorldToScreenPoint(glm::vec2(bounds.x + bounds.w / 2.0f, bounds.y + bounds.h / 2.0f));
        const fs::path file = base / (name + ".png");
        Run("shot " + file.string());
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        EXPECT_NE(loaded, nullptr);
        if (loaded == nullptr)
            return {};
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        // Screen points count from the top left, as the picture's rows do.
        const int x = static_cast<int>(middle.x);
        const int y = static_cast<int>(middle.y);
        if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) {
            ADD_FAILURE() << "the video screen lies off the picture at " << x << ", " << y;
            SDL_FreeSurface(picture);
            return {};
        }
        const auto* pixel = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch + x * 4;
        std::array<int, 3> colour{pixel[0], pixel[1], pixel[2]};
        SDL_FreeSurface(picture);
        return colour;
    }
    static bool Near(const std::array<int, 3>& pixel, const std::array<std::uint8_t, 3>& colour) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(pixel[i] - colour[i]) >= 16)
                return false;
        return true;
    }

    fs::path base;
    fs::path shipped;
    std::mutex mutex;
    std::string catalogue;
    std::string video;
    LoopbackServer server{[this](const std::string& target) { return Answer(target); }};
    std::unique_ptr<Tools::DriverSession> session;
};

TEST_F(GameOverPromotionPlay, TheGameOverScreenFetchesTheCatalogueDownloadsTheVideoOnceAndPlaysIt) {
    Run("pref _TUTORIAL__tutorial_show int 1");
    Run("record " + FullBoard());
    Run("settle");
    Run("press btnPlay");
    Run("settle");
    Run("drag 2 2");
    Run("settle");
    Json over = Run("state");
    ASSERT_EQ(over["panels"], Json::parse(R"(["STATIC", "game_over"])"));

    Tallyplunk::WidgetCrossPromotion* widget = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        widget = Engine::SceneManager::FindObjectOfType<Tallyplunk::WidgetCrossPromotion>();
        if (widget != nullptr && widget->hasMedia() && widget->entity().activeInHierarchy())
            break;
        Run("step 1");
    }
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->hasMedia()) << "the video never arrived";
    EXPECT_TRUE(widget->entity().activeInHierarchy());
    EXPECT_EQ(server.Hits("/common-m12.json?c="), 1);
    EXPECT_EQ(server.Hits("/v/clip.mp4"), 1);

    // The clip's first half is red and its second blue; the screen shows each in turn.
    bool sawRed = false;
    bool sawBlue = false;
    for (int i = 0; i < 12 && !(sawRed && sawBlue); ++i) {
        const std::array<int, 3> colour = ScreenColour(*widget, "frame" + std::to_string(i));
        sawRed = sawRed || Near(colour, red);
        sawBlue = sawBlue || Near(colour, blue);
        Run("step 5");
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBlue);
    EXPECT_EQ(server.Hits("/v/clip.mp4"), 1) << "the video is downloaded once";
}

}  // namespace
