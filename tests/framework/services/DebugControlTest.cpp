/*
 * Tests the report service from the call to the bytes that reach a local web server, along with
 * the screenshot code that supplies its picture. Report posts a form of facts, optional histories,
 * the message and, if a capture tool is set, a PNG, and answers later through a callback. Tests
 * therefore have to pump until the answer or the request has arrived. Handlers run on the server's
 * threads, so what they collect is shared under a mutex.
 */
#include "framework/services/DebugControl.h"

#include <gtest/gtest.h>

#include "NetworkFixture.h"
#include "framework/services/ScreenShotMaker.h"
#include "platform/host/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/scene/Camera.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace Korvo {
namespace {

// Builds a picture of one colour with four bytes per pixel, so a 4×4 image holds 64 bytes. A
// uniform colour lets whole buffers be compared.
Engine::Image Filled(int width, int height, std::array<std::uint8_t, 4> colour) {
    Engine::Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), colour.begin(), colour.end());
    return image;
}

TEST(ScreenShotOptionTest, CropsAndPlacesAsAnchoredFractions) {
    ScreenShotOption centre;
    // The default size here is 0.6 of the width and 0.4 of the height: 192 of 320 and 256 of 640.
    // Centred, that leaves (320 − 192) / 2 = 64 at the side and (640 − 256) / 2 = 192 above and
    // below.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(centre, 320, 640), (PixelRect{64, 192, 192, 256}));
    ScreenShotOption right;
    right.anchorX = AnchorHorizontal::Right;
    right.offsetX = 0.5f;
    // The crop is 192 wide, so starting at 128 it ends at 320, flush with the right edge.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(right, 320, 640).x, 128);
    ScreenShotOption top;
    top.anchorY = AnchorVertical::Top;
    top.offsetY = 0.5f;
    top.width = 1.0f;
    top.height = 0.5f;
    // An image of 200 rows and an overlay of 200 scaled rows at half height: 100 rows free.
    EXPECT_EQ(ScreenShotOptionExtension::Place(top, 100, 200, 100, 200), (PixelRect{0, 50, 100, 100}));
    // For the same option Crop starts at row 100 where Place starts at row 50, so one cannot stand
    // in for the other.
    EXPECT_EQ(ScreenShotOptionExtension::Crop(top, 100, 200), (PixelRect{0, 100, 100, 100}));
}

// Sets up a control that posts to a local server with two routes: one that records uploaded files
// and one that holds back its reply.
class DebugControlTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        Serve("/_upload.php", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(filesMutex);
            // Flattens an upload to "field:filename:type:size", a form the tests can search as
            // plain text.
            for (auto& [name, file] : request.files)
                files.push_back(name + ":" + file.filename + ":" + file.content_type + ":" +
                                std::to_string(file.content.size()));
            // An empty body is how a test makes a report fail: the HTTP request itself succeeds,
            // but Report then answers false.
            response.set_content(replyEmpty ? "" : "ok", "text/plain");
        });
        Serve("/slow.php", [this](const httplib::Request&, httplib::Response& response) {
            // Waits for the test to set release, but for no more than about 300 × 10 ms = 3 s, so
            // a test that stops early does not block the server for good.
            for (int i = 0; i < 300 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
        Engine::Entity& holder = Engine::Entity::Create("debug");
        control = &holder.AddComponent<DebugControl>();
        control->gameId = "tally";
        control->url = Url("/_upload.php");
    }

    // Keeps the order of the parameters, so comparing the result checks the order of the form
    // fields and not just their presence.
    std::vector<std::string> Names(const Testing::Hit& hit) {
        std::vector<std::string> names;
        for (auto& [name, value] : hit.params)
            names.push_back(name);
        return names;
    }

    // Owned by its entity, so it must not be used after that entity has been destroyed.
    DebugControl* control = nullptr;
    bool replyEmpty = false;
    // Guards files, which server threads append to while the test thread reads. One test also uses
    // it for the PNG it receives.
    std::mutex filesMutex;
    std::vector<std::string> files;
};

TEST_F(DebugControlTest, ReportsCarryTheFactsInOrderWithHistoriesOnlyWhenThereAreSome) {
    std::vector<bool> answers;
    control->Report("board", true, [&answers](bool ok) { answers.push_back(ok); });
    // Report returns before the reply is in, so the callback's result may be read only after this
    // wait.
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    EXPECT_TRUE(answers[0]);
    const std::vector<std::string> facts = {"game_id",
                                            "uid",
                                            "aid",
                                            "engine_ver",
                                            "engine_build_guid",
                                            "platform",
                                            "identifier",
                                            "installer_name",
                                            "product_name",
                                            "version",
                                            "install_mode",
                                            "sandbox_type",
                                            "app_id",
                                            "app_name",
                                            "app_ver",
                                            "country",
                                            "sys_language",
                                            "usr_language",
                                            "currency",
                                            "timezone",
                                            "time"};
    auto expected = facts;
    // No history source is set yet, so the message follows directly after the facts.
    expected.push_back("data");
    EXPECT_EQ(Names(Hits()[0]), expected);
    EXPECT_EQ(*Hits()[0].Param("data"), "board");
    EXPECT_EQ(*Hits()[0].Param("game_id"), "tally");

    // Once a source is set, its three texts go between the facts and the message, in the order
    // navigation, scene, panel.
    DebugControl::SetHistorySource([] { return NavigationHistory{"PNL:+pause", "Title, Game", "+pause"}; });
    // Affects only the reply: the second form still arrives in full and is checked below, although
    // its answer is false.
    replyEmpty = true;
    control->Report("again", false, [&answers](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers[1]);
    expected = facts;
    expected.insert(expected.end(), {"history_ui_nav", "history_ui_scene", "history_ui_panel", "data"});
    EXPECT_EQ(Names(Hits()[1]), expected);
    EXPECT_EQ(*Hits()[1].Param("history_ui_scene"), "Title, Game");
}

TEST_F(DebugControlTest, AScreenshotTravelsAsAPngFileField) {
    Engine::Entity& camera = Engine::Entity::Create("shots");
    ScreenShotMaker& maker = camera.AddComponent<ScreenShotMaker>();
    std::vector<std::pair<int, int>> asked;
    // Replaces the real capture, so no camera has to draw, and notes the size that was asked for.
    maker.capture = [&asked](int width, int height) {
        asked.emplace_back(width, height);
        return Filled(width, height, {10, 20, 30, 255});
    };
    maker.crop.width = maker.crop.height = 1.0f;
    control->SetCaptureTool(&maker);
    Engine::Screen::SetOutputSize(1080, 2160);
    std::vector<bool> answers;
    control->Report("with picture", true, [&answers](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    // The picture is asked for at a width of 320 with the proportions of the output: 2160 / 1080 ×
    // 320 = 640.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{320, 640}}));
    // The maker does not hold on to the picture after the report has been sent.
    EXPECT_FALSE(maker.lastScreenShot.has_value());
    std::lock_guard lock(filesMutex);
    bool found = false;
    for (const std::string& file : files) {
        // A search for the last match limited to position 0 is a prefix test: the field must be
        // "screen" and its file name must begin with "screen_".
        if (file.rfind("screen:screen_", 0) == 0) {
            found = true;
            EXPECT_NE(file.find(".png:image/png:"), std::string::npos) << file;
        }
    }
    EXPECT_TRUE(found);
    // The output size is shared by the whole process and would otherwise carry over into later
    // tests.
    Engine::Screen::Reset();
}

// The scene wires the report service, its screenshot maker and the camera in data.
TEST_F(DebugControlTest, AReportCarriesAPngOfTheFrameThatDecodes) {
    std::string png;
    Serve("/shots.php", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(filesMutex);
        // Keeps the PNG as raw bytes for decoding, instead of the short text the common route
        // records.
        if (request.has_file("screen"))
            png = request.get_file_value("screen").content;
        response.set_content("ok", "text/plain");
    });
    // One entity is camera, screenshot maker and report service at once, and the parts refer to
    // each other by the entity's name. The raw string is closed and reopened to insert the
    // server's address, which is known only at run time.
    const std::string scene = R"({"entities": [
        {"name": "Main Camera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "backgroundColour": "#3366cc"},
            {"type": "ScreenShotMaker", "cameras": ["Main Camera"], "crop": {"width": 1, "height": 1}},
            {"type": "DebugControl", "gameId": "tally", "url": ")" +
                              Url("/shots.php") + R"(", "captureTool": "Main Camera"}]}]})";
    Engine::SceneLoader::LoadText(Engine::SceneManager::Active(), scene, "report scene");
    Engine::Screen::SetOutputSize(540, 960);
    Engine::Camera::SetOutputSize(540, 960);
    std::vector<bool> answers;
    // Must reach the control from the scene and not the fixture's own, since only that one posts
    // to the route that fills png.
    DebugControl::instance()->Report("with the frame", true, [&answers](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return answers.size() == 1; }));
    // Touches of the next frames are mapped to the screen, not to the screenshot.
    EXPECT_EQ(Engine::Camera::OutputSize(), glm::ivec2(540, 960));
    std::lock_guard lock(filesMutex);
    std::unique_ptr<Engine::Texture> decoded = Engine::Texture::FromMemory(png.data(), png.size(), "screen");
    EXPECT_EQ(decoded->Width(), 320);
    EXPECT_EQ(decoded->Height(), 569);  // 960 / 540 × 320, rounded
    // Nothing stands in front of the camera, so the middle shows the background: 0x33 / 255 = 0.2
    // red and 0xcc / 255 = 0.8 blue. The tolerance allows about 5 of 255 steps.
    const Engine::Color middle = decoded->GetPixelBilinear(0.5f, 0.5f);
    EXPECT_NEAR(middle.r, 0.2f, 0.02f);
    EXPECT_NEAR(middle.b, 0.8f, 0.02f);
    Engine::Screen::Reset();
}

TEST_F(DebugControlTest, FailedOrCancelledPostsCallNothing) {
    Engine::Testing::LogCapture log;
    int calls = 0;
    control->url = "http://127.0.0.1:1/_upload.php";
    control->Report("lost", false, [&calls](bool) { ++calls; });
    // There is no event to wait for, so the test lets time pass and then checks that the callback
    // has not run. The lost post shows only as one info line.
    Settle(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Count(Engine::Log::Level::Info, "[KORVO::DebugControl]"), 1);

    control->url = Url("/slow.php");
    control->Report("cancelled", false, [&calls](bool) { ++calls; });
    // The request must have reached the server first; otherwise the destruction would not hit a
    // transfer that is under way.
    ASSERT_TRUE(Pump([&] { return HitCount() == 1; }));
    Engine::SceneManager::Destroy(control->entity());
    // Released only after the owner is gone, so a late reply would find nobody to answer to. The
    // callback must stay silent and no transfer may remain.
    release = true;
    Settle(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Engine::WebTransfer::ActiveCount(), 0u);
}

TEST_F(DebugControlTest, RemoteLogLinesGoThroughTheCurrentControl) {
    DebugControl::LogWarning("disk full");
    ASSERT_TRUE(Pump([&] { return HitCount() == 1; }));
    // A log line sends a much shorter form than a report, led by its own marker field, and the
    // level is put before the text as "W: ".
    EXPECT_EQ(Names(Hits()[0]), (std::vector<std::string>{"_SL_", "game_id", "uid", "aid", "time", "data"}));
    EXPECT_EQ(*Hits()[0].Param("_SL_"), "1");
    EXPECT_EQ(*Hits()[0].Param("data"), "W: disk full");
}

TEST(ScreenShotMakerTest, OverlaysBlendByTheirAlpha) {
    // This test has no fixture, so it clears the world itself, before and after. The reference to
    // the maker is valid only until the final reset.
    Engine::World::Reset();
    ScreenShotMaker& maker = Engine::Entity::Create("maker").AddComponent<ScreenShotMaker>();
    ScreenShotOption whole;
    whole.width = whole.height = 1.0f;
    Engine::Image image = Filled(4, 4, {0, 0, 0, 255});

    // White with alpha 0 must leave the picture byte for byte as it was, although its colour
    // differs.
    maker.overlay = Filled(2, 2, {255, 255, 255, 0});
    Engine::Image untouched = image;
    maker.MergeOverlay(untouched, whole);
    EXPECT_EQ(untouched.rgba, image.rgba);

    // With full alpha the overlay's colour replaces the picture's. All 16 pixels change although
    // the overlay has only 4, so it is stretched over the area.
    maker.overlay = Filled(2, 2, {255, 128, 0, 255});
    Engine::Image covered = image;
    maker.MergeOverlay(covered, whole);
    EXPECT_EQ(covered.rgba, Filled(4, 4, {255, 128, 0, 255}).rgba);

    // A full-size crop leaves the capture as it was; a part keeps that part.
    maker.overlay.reset();
    // A single marked pixel reveals which part a crop has kept. Rows are stored from the top, so
    // it is the first pixel of the buffer.
    maker.capture = [](int width, int height) {
        Engine::Image picture = Filled(width, height, {0, 0, 0, 255});
        picture.rgba[0] = 255;  // the top left pixel
        return picture;
    };
    EXPECT_EQ(maker.TakeCroppedScreenShot(8, 8, whole).rgba[0], 255);
    ScreenShotOption topLeft;
    topLeft.width = topLeft.height = 0.5f;
    topLeft.anchorX = AnchorHorizontal::Left;
    topLeft.anchorY = AnchorVertical::Bottom;  // rows from the bottom: the highest rows
    // Half of 8 is 4 in each direction, and the marked pixel must still come first in the smaller
    // picture.
    Engine::Image corner = maker.TakeCroppedScreenShot(8, 8, topLeft);
    EXPECT_EQ(corner.width, 4);
    EXPECT_EQ(corner.rgba[0], 255);
    Engine::World::Reset();
}

}  // namespace
}  // namespace Korvo
