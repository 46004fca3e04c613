/*
 * Drives the cross-promotion widget from catalogue download to tap, with a loopback server in
 * place of the network and recorders in place of the browser and analytics. A test sets the
 * catalogue text and video bytes, the server hands them out through Answer, and frames are pumped
 * by hand until the widget's callbacks fire. The order is the widget's own: Init loads the
 * catalogue, Show picks an entry and fetches or reuses its video, and a tap then opens and reports
 * that entry. Cached files live in a data folder that outlasts a world, so a test can play a later
 * session by rebuilding the world and keeping the folder.
 */
#include "game/screens/promo/WidgetCrossPromotion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework/services/AnalyticControl.h"
#include "framework/services/PromotionControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "platform/device/DataFolder.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/NetworkAccess.h"
#include "platform/net/WebTransfer.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/events/UICamera.h"
#include "tests/game/promo/PromoTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

namespace Tallyplunk::Testing {
namespace {

using Location = AnalyticHelper::CrossPromotionLocations;

// The two colours lie 190 apart in both the red and the blue channel, far beyond the tolerance of
// Near, so a pixel cannot match both.
constexpr std::array<std::uint8_t, 3> red{220, 30, 30};
constexpr std::array<std::uint8_t, 3> blue{30, 30, 220};

// Writes both kinds of report into one list, so a test can check their order as well as their
// text. The list belongs to the fixture and is held by reference, which lets a recorder made for a
// new world go on filling the same list.
class ClickRecorder : public Korvo::AnalyticsImpl {
public:
    explicit ClickRecorder(std::vector<std::string>& seen) : seen(seen) {}
    void TrackPromotionClickDownload(std::string_view appId) override {
        seen.push_back("track " + std::string(appId));
    }
    // Flattens an event to "event name app", as in "CROSSPROMOTION_CLICK result
    // com.brelvoka.soupsort". A parameter that is absent leaves its place empty instead of
    // failing, so the mismatch shows up in the comparison.
    void TrackCustomEvent(std::string_view name, const StringTable& parameters) override {
        auto app = parameters.find("app");
        auto where = parameters.find("name");
        seen.push_back(std::string(name) + " " + (where != parameters.end() ? where->second : "") + " " +
                       (app != parameters.end() ? app->second : ""));
    }

private:
    std::vector<std::string>& seen;
};

/// The shipped widget template under a UI root, a catalogue and its videos served on
/// loopback, and the tuning pointed at that server.
class PromoWidgetTest : public GameTest {
protected:
    // The base set-up has to come first, because it creates emptyRoot, which the links and the
    // tuning file go into. BuildUi comes last, once files, overrides and catalogue are in place.
    void SetUp() override {
        GameTest::SetUp();
        const std::filesystem::path shipped = std::filesystem::path(TALLYPLUNK_SOURCE_DIR) / "Resources";
        // Only these parts of the shipped resources are linked in, so the GameSettings.json
        // written below is a separate file of the test and the shipped tree is not written to.
        for (const char* part : {"Art", "Fonts", "UI", "Localization.csv", "LanguageSettings.json"})
            std::filesystem::create_symlink(shipped / part, emptyRoot / part);
        // A sibling of emptyRoot and not a folder inside it, so the base class does not remove it
        // and TearDown has to.
        data = emptyRoot.string() + "-data";
        std::filesystem::create_directories(data);
        Engine::DataFolder::SetOverride(data);
        Engine::NetworkAccess::SetLoopbackOnly(true);
        // Returning true tells the caller that the address was opened, while the address only
        // lands in the list.
        Engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Korvo::AnalyticControl::SetImpl(std::make_unique<ClickRecorder>(seen));
        // The first entry is the app itself, which the widget must pass over, so the second is the
        // one expected on show.
        SetCatalogue({{"com.brelvoka.tallyplunk", "", "", "/v/self.mp4"},
                      {"com.brelvoka.soupsort", "com.brelvoka.soupsort", "", "/v/clip.mp4"}});
        // The raw text ends with the quote that opens the address string, and the last piece
        // closes it. The {0} stays in the file as a placeholder; Answer expects 12 in its place.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        std::ofstream(emptyRoot / "GameSettings.json")
            << R"({"type": "GameSettings", "useCrossPromotion": true, "crossPromotionDataUri": ")"
            << server.Url("/common-m{0}.json") << "\"}";
        BuildUi();
    }
    // Setting released first ends a wait in Answer early, so that shutting down need not sit out a
    // slow reply. The device goes before the world, in the same order as in FreshWorld.
    void TearDown() override {
        released = true;
        device.reset();
        Engine::World::Reset();
        Engine::UrlOpener::SetLauncher(nullptr);
        Engine::NetworkAccess::SetLoopbackOnly(false);
        Engine::DataFolder::SetOverride({});
        GameTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    struct App {
        std::string bundle, id, link, video;
    };
    // Builds the catalogue by joining text without escaping, so the fields must not hold quotes or
    // backslashes. Video paths are turned into full server addresses here; callers pass only the
    // path. The lock keeps Answer from reading a half-built text.
    void SetCatalogue(const std::vector<App>& apps) {
        std::lock_guard lock(mutex);
        catalogue = R"({"p": [)";
        for (std::size_t i = 0; i < apps.size(); ++i) {
            catalogue += (i ? ", " : "") + std::string(R"({"a": ")") + apps[i].bundle + R"(", "i": ")" +
                         apps[i].id + R"(", "l": ")" + apps[i].link + R"(", "c": ")" +
                         server.Url(apps[i].video) + "\"}";
        }
        catalogue += "]}";
    }

    // Serves the catalogue, then the videos by exact path, and 404 for the rest. The lock is held
    // for the whole call, including the slow wait, so SetCatalogue would block while a slow reply
    // is pending.
    LoopbackServer::Reply Answer(const std::string& target) {
        std::lock_guard lock(mutex);
        // The match stops after "?c=", so the value that follows in the query may be anything.
        if (target.starts_with("/common-m12.json?c="))
            return {200, catalogue};
        if (target == "/v/slow.mp4") {
            // Waits at most 300 times 10 ms, about 3 seconds, unless released is set. The flag is
            // atomic and needs no lock, since the lock is held here while waiting.
            for (int i = 0; i < 300 && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        auto video = videos.find(target);
        if (video == videos.end())
            return {404, "missing"};
        return {200, video->second};
    }

    /// A new world, as a new session of the game would have, on the same files and server.
    void FreshWorld() {
        // The lists opened and seen are left as they are, so a test that compares them after a new
        // world clears them first. Widgets and entities of the old world must not be used after
        // this.
        device.reset();
        Engine::World::Reset();
        Engine::DataFolder::SetOverride(data);
        Engine::Resources::SetRoot(emptyRoot);
        Engine::Preferences::OpenInMemory();
        Engine::UrlOpener::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Korvo::AnalyticControl::SetImpl(std::make_unique<ClickRecorder>(seen));
        BuildUi();
    }
    // Builds the smallest scene that can draw the widget. The root is on layer 5 and the camera's
    // mask has just bit 5 set; if the two differed, the camera would leave the root's layer out.
    void BuildUi() {
        device = Engine::RenderDevice::CreateHeadless(540, 960);
        Engine::Entity& top = Engine::Entity::Create("UI Root");
        top.layer = 5;
        top.AddComponent<Engine::UIRoot>();
        Engine::Entity& eye = Engine::Entity::Create("Camera", &top);
        eye.transform().SetLocalPosition({0, 0, -1000});
        auto& camera = eye.AddComponent<Engine::Camera>();
        camera.orthographicSize = 1.0f;
        camera.cullingMask = 1u << 5;
        eye.AddComponent<Engine::UICamera>();
        // Not owned: the pointer holds until the world is reset, after which BuildUi has to set it
        // again.
        uiRoot = &top;
    }
    // The widget belongs to the world, and the reference ends with its entity. The component must
    // sit on the template's top entity, as the result is dereferenced unchecked.
    WidgetCrossPromotion& MakeWidget() {
        Engine::Entity& made =
            Engine::Template::Load("UI/Screens/Promo/WidgetCrossPromotion").Instantiate(uiRoot);
        return *made.GetComponent<WidgetCrossPromotion>();
    }
    /// A widget whose catalogue has loaded.
    WidgetCrossPromotion& LoadedWidget() {
        WidgetCrossPromotion& widget = MakeWidget();
        // The callback refers to this local, so the answer has to arrive before the function
        // returns, which the pump waits for. A false answer ends the wait too. EXPECT is used
        // because the ASSERT macros need a function returning void.
        int answers = 0;
        widget.Init(Location::result, [&answers](bool) { ++answers; });
        EXPECT_TRUE(Pump([&] { return answers == 1; }));
        return widget;
    }

    // Runs frames until the condition holds. It is tested before each frame, so one that already
    // holds costs no frame, and once more at the end to catch the last frame's effect. The default
    // limit is 3000 frames, 50 seconds of game time and at least 3 seconds of real time.
    static bool Pump(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
            // Game time moves by a fixed step however fast the loop runs; the pause gives the
            // server and the transfers real time to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Advances game time by an exact amount without sleeping, so 30 frames are half a second for
    // the widget but may be far less for the server.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::FrameLoop::RunFrame(1.0f / 60.0f);
    }
    /// The colour drawn at the middle of the widget's video screen.
    Engine::Rgba8 ScreenPixel() {
        // The middle of the 540 by 960 frame is (270, 480). Thirty design units up are 15 pixels
        // at half scale, which gives row 465.
        Engine::Image frame = Engine::SceneRenderer::CaptureFrame(*device);
        return frame.At(270, 465);  // design (0, 30) at half scale
    }
    // Each channel may be off by up to 11, so a red of 220 accepts 209 to 231. The subtraction is
    // done in int and cannot wrap below zero.
    static bool Near(const Engine::Rgba8& pixel, const std::array<std::uint8_t, 3>& colour) {
        return std::abs(pixel.r - colour[0]) < 12 && std::abs(pixel.g - colour[1]) < 12 &&
               std::abs(pixel.b - colour[2]) < 12;
    }

    std::string data;
    std::mutex mutex;
    std::string catalogue;
    std::map<std::string, std::string> videos;
    std::atomic<bool> released{false};
    std::vector<std::string> opened;
    std::vector<std::string> seen;
    std::unique_ptr<Engine::RenderDevice> device;
    Engine::Entity* uiRoot = nullptr;
    // Declared last so that it is destroyed first: its handler uses the mutex, catalogue, videos
    // and flag above, which must still exist while it can be called.
    LoopbackServer server{[this](const std::string& target) { return Answer(target); }};
};

// Built from the range and not from a C string, so zero bytes inside a clip are kept.
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(PromoWidgetTest, FetchesTheCatalogueDownloadsTheVideoOnceAndDrawsItsPictures) {
    videos["/v/clip.mp4"] = Text(TinyClip::Make({red, red, red, blue, blue, blue}));
    WidgetCrossPromotion& widget = MakeWidget();
    std::vector<bool> loads;
    // The two callbacks share one list and the second stores the opposite value, so if the dropped
    // Init did answer, the list would no longer be a single true.
    widget.Init(Location::result, [&loads](bool ok) { loads.push_back(ok); });
    widget.Init(Location::title,
                [&loads](bool ok) { loads.push_back(!ok); });  // dropped: a load is under way
    ASSERT_TRUE(Pump([&] { return !widget.isWatingData(); }));
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_FALSE(widget.entity().activeSelf());

    std::vector<bool> shows;
    widget.Show([&shows](bool ok) { shows.push_back(ok); }, false);
    // The entry is chosen within Show itself, before its video has arrived; only the answer waits
    // for the download.
    ASSERT_TRUE(widget.data().has_value());
    EXPECT_EQ(widget.data()->appBundleId, "com.brelvoka.soupsort");  // this app itself is never offered
    ASSERT_TRUE(Pump([&] { return !shows.empty(); }));
    EXPECT_EQ(shows, std::vector<bool>{true});
    EXPECT_TRUE(widget.entity().activeInHierarchy());
    EXPECT_TRUE(std::filesystem::exists(WidgetCrossPromotion::VideoCachePath(server.Url("/v/clip.mp4"))));
    EXPECT_TRUE(Near(ScreenPixel(), red));
    Frames(21);  // 0.35 s: the second half of the clip is on
    EXPECT_TRUE(Near(ScreenPixel(), blue));

    // A later widget, as in a later session, answers from the cache at once.
    Engine::SceneManager::Destroy(widget.entity());
    WidgetCrossPromotion& later = MakeWidget();
    loads.clear();
    later.Init(Location::result, [&loads](bool ok) { loads.push_back(ok); });
    // No frame runs between Init and this check, so the callback must have fired inside Init. The
    // same holds for Show below.
    EXPECT_EQ(loads, std::vector<bool>{true});
    shows.clear();
    later.Show([&shows](bool ok) { shows.push_back(ok); }, false);
    EXPECT_EQ(shows, std::vector<bool>{true});
    // The counts cover both widgets, so one hit each proves that the second was served from files.
    EXPECT_EQ(server.Hits("/v/clip.mp4"), 1);
    EXPECT_EQ(server.Hits("/common-m12.json"), 1);
    EXPECT_EQ(CountErrors(""), 0);
}

// Downloads that bring nothing to play: what the widget answers and whether it will try again.
TEST_F(PromoWidgetTest, DownloadsThatBringNoVideoShowNothing) {
    struct Case {
        const char* served;  // nullptr: the server answers 404
        // Whether Show's callback is called, in which case it gets false.
        bool answered;
        // Whether the widget still reports that it waits for media once the reply has been
        // handled.
        bool stillWaiting;
    };
    const Case cases[] = {{"", true, true}, {nullptr, false, true}, {"not a video at all", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served ? c.served : "404");
        // Without this the catalogue and video files of the previous case could answer in place of
        // the server.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        if (c.served)
            videos["/v/clip.mp4"] = c.served;
        else
            videos.erase("/v/clip.mp4");
        WidgetCrossPromotion& widget = LoadedWidget();
        // Hits add up over the cases, so the wait below looks for an increase and not for a fixed
        // number.
        const int before = server.Hits("/v/clip.mp4");
        std::vector<bool> shows;
        widget.Show([&shows](bool ok) { shows.push_back(ok); }, false);
        ASSERT_TRUE(Pump([&] { return server.Hits("/v/clip.mp4") > before; }));
        // A hit only shows that the request arrived; these frames let the widget handle the reply.
        Frames(30);
        EXPECT_EQ(shows, c.answered ? std::vector<bool>{false} : std::vector<bool>{});
        EXPECT_EQ(widget.isWatingMedia(), c.stillWaiting);
        EXPECT_FALSE(widget.hasMedia());
        EXPECT_FALSE(widget.entity().activeSelf());
        // Showing the same entry again adds nothing while the failed download stands.
        widget.Show([&shows](bool ok) { shows.push_back(ok); }, true);
        Frames(5);
        // The unplayable file is no longer waited for, so the second Show answers again and the
        // count is 2. A case answered but still waiting stays at 1, and the 404 stays at 0.
        EXPECT_EQ(shows.size(), c.answered && !c.stillWaiting ? 2u : (c.answered ? 1u : 0u));
        Engine::SceneManager::Destroy(widget.entity());
        // Runs the frames after the destruction while the list that the callbacks refer to still
        // exists.
        Frames(2);
    }
    EXPECT_EQ(CountErrors(""), 0);
}

TEST_F(PromoWidgetTest, DestroyingTheWidgetCancelsItsDownload) {
    SetCatalogue({{"com.brelvoka.soupsort", "com.brelvoka.soupsort", "", "/v/slow.mp4"}});
    videos["/v/slow.mp4"] = Text(TinyClip::Make({red}));
    WidgetCrossPromotion& widget = LoadedWidget();
    int answers = 0;
    widget.Show([&answers](bool) { ++answers; }, false);
    // Waits until the server has the request, so that the widget is destroyed with a transfer in
    // progress.
    ASSERT_TRUE(Pump([&] { return server.Hits("/v/slow.mp4") == 1; }));
    Engine::SceneManager::Destroy(widget.entity());
    Frames(3);
    EXPECT_EQ(Engine::WebTransfer::ActiveCount(), 0u);
    // Lets the server finish its reply. The frames that follow show that a late answer neither
    // reaches the callback nor leaves a file in the cache.
    released = true;
    Frames(30);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(std::filesystem::exists(WidgetCrossPromotion::VideoCachePath(server.Url("/v/slow.mp4"))));
}

TEST_F(PromoWidgetTest, HidingPausesAndReEnablingResumes) {
    const std::string clip = Text(TinyClip::Make({red, blue}));
    // Placing the clip at its cache path beforehand makes Show answer without a download, which
    // the last check confirms by counting no video requests.
    std::ofstream(WidgetCrossPromotion::VideoCachePath(server.Url("/v/clip.mp4")), std::ios::binary) << clip;
    WidgetCrossPromotion& widget = LoadedWidget();
    auto* player = widget.entity().GetComponent<Engine::VideoPlayer>();
    std::vector<bool> shows;
    widget.Show([&shows](bool ok) { shows.push_back(ok); }, false);
    EXPECT_EQ(shows, std::vector<bool>{true});  // cached: in the same call
    EXPECT_TRUE(player->isPlaying());

    widget.entity().SetActive(false);
    // Pausing by hand while the entity is inactive makes sure that playing again can only be the
    // work of the re-enabling.
    player->Pause();
    widget.entity().SetActive(true);
    EXPECT_TRUE(player->isPlaying());
    widget.Hide();
    EXPECT_FALSE(player->isPlaying());
    widget.entity().SetActive(false);
    widget.entity().SetActive(true);
    EXPECT_FALSE(player->isPlaying());  // hidden stays hidden
    EXPECT_EQ(shows.size(), 1u);
    EXPECT_EQ(server.Hits("/v/"), 0);
}

TEST_F(PromoWidgetTest, AnImageWidgetAndASwitchedOffTuningAnswerAsTheyShould) {
    WidgetCrossPromotion& image = LoadedWidget();
    // Changed after the catalogue has loaded, so it is Show that has to tell the kinds apart: an
    // image becomes visible but its callback is not called.
    image.type = WidgetCrossPromotion::MediaType::image;
    int answers = 0;
    image.Show([&answers](bool) { ++answers; }, false);
    Frames(10);
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(image.visible());

    std::ofstream(emptyRoot / "GameSettings.json")
        << R"({"type": "GameSettings", "useCrossPromotion": false})";
    // The changed tuning is tried in a new world. It also ends the first widget, so image must not
    // be used from here on.
    FreshWorld();
    WidgetCrossPromotion& off = MakeWidget();
    std::vector<bool> loads;
    off.Init(Location::result, [&loads](bool ok) { loads.push_back(ok); });
    EXPECT_EQ(loads, std::vector<bool>{false});
    std::vector<bool> shows;
    off.Show([&shows](bool ok) { shows.push_back(ok); }, false);
    EXPECT_EQ(shows, std::vector<bool>{false});
    EXPECT_EQ(server.Hits("/common"), 1);  // only the first world asked
}

TEST_F(PromoWidgetTest, TheBlockerCoversTheCatalogueLoadOnlyAndGoesWithTheWidget) {
    FreshWorld();
    // The blocker's path "Nav/CommonBlocker" has to match the entity's name and that of the
    // template placed under it.
    const std::string scene = R"({"entities": [{"name": "Nav", "layer": 5, "components": [
        {"type": "UIRoot"}, {"type": "UINavigationController", "blockerPanel": "Nav/CommonBlocker"}],
        "children": [{"name": "Root", "components": [{"type": "UIPanel"}, {"type": "PanelBase"}]},
                     {"template": "UI/CommonBlocker"}]}]})";
    Engine::SceneLoader::LoadText(Engine::SceneManager::Active(), scene, "blocker scene");
    Frames(2);
    Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance();
    ASSERT_NE(navigation, nullptr);

    WidgetCrossPromotion& first = MakeWidget();
    first.useBlockerPanel = true;
    // A null callback is accepted, and the blocker is up as soon as Init returns.
    first.Init(Location::result, nullptr);
    EXPECT_TRUE(navigation->isOpenedBlocker());
    // The widget goes before the catalogue comes: the blocker goes when it comes.
    Engine::SceneManager::Destroy(first.entity());
    ASSERT_TRUE(Pump([&] { return server.Hits("/common") == 1; }));
    ASSERT_TRUE(Pump([&] { return !navigation->isOpenedBlocker(); }));

    WidgetCrossPromotion& second = MakeWidget();
    second.useBlockerPanel = true;
    bool loaded = false;
    // Stores the result itself, so the wait below ends only on a successful load.
    second.Init(Location::result, [&loaded](bool ok) { loaded = ok; });
    ASSERT_TRUE(Pump([&] { return loaded; }));
    EXPECT_FALSE(navigation->isOpenedBlocker());
    second.Init(Location::result, nullptr);  // answered from what was loaded: no blocker
    EXPECT_FALSE(navigation->isOpenedBlocker());
}

// What a tap opens and reports, by the entry's store id and link.
TEST_F(PromoWidgetTest, ATapOpensTheStorePageOrASafeLink) {
    struct Case {
        const char* id;
        const char* link;
        // The addresses expected at the launcher; an empty list means that the tap opens nothing.
        std::vector<std::string> opened;
        // What follows "track " in the report. It is expected even where nothing is opened.
        std::string tracked;
    };
    // The first entry has both an id and a link, and the id wins. Web and market links are opened
    // as they are, while the file and mail links are reported but not opened.
    const Case cases[] = {
        {"com.brelvoka.soupsort",
         "https://x.example/y",
         {"market://details?id=com.brelvoka.soupsort"},
         "com.brelvoka.soupsort"},
        {"",
         "https://brelvoka.example/soup",
         {"https://brelvoka.example/soup"},
         "https://brelvoka.example/soup"},
        {"", "market://details?id=a.b", {"market://details?id=a.b"}, "market://details?id=a.b"},
        {"", "file:///etc/passwd", {}, "file:///etc/passwd"},
        {"", "mailto:someone@example.com", {}, "mailto:someone@example.com"},
    };
    const std::string clip = Text(TinyClip::Make({red}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // Each case needs a new world, because a loaded catalogue goes on answering later Init
        // calls in the same one.
        FreshWorld();
        SetCatalogue({{"com.brelvoka.soupsort", c.id, c.link, "/v/clip.mp4"}});
        std::filesystem::remove_all(data);  // the catalogue's cache file goes too
        std::filesystem::create_directories(data);
        // Has to come after the folder is emptied, or the clip would be wiped and Show would start
        // a download instead of putting the entry on show at once.
        std::ofstream(WidgetCrossPromotion::VideoCachePath(server.Url("/v/clip.mp4")), std::ios::binary)
            << clip;
        opened.clear();
        seen.clear();
        WidgetCrossPromotion& widget = LoadedWidget();
        widget.OnClick_Open();  // nothing is on show yet
        EXPECT_TRUE(seen.empty());
        widget.Show(nullptr, false);
        widget.Click();
        EXPECT_EQ(opened, c.opened);
        // The click event comes first and the download report second, and the list comparison
        // checks that order.
        EXPECT_EQ(seen, (std::vector<std::string>{"CROSSPROMOTION_CLICK result com.brelvoka.soupsort",
                                                  "track " + c.tracked}));
    }
}

}  // namespace
}  // namespace Tallyplunk::Testing
