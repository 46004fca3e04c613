/*
 * Exercises the download helpers for texts, textures, bytes and JSON, in callback and in coroutine
 * form, against a local HTTP server. Downloads answer after the loop has been pumped, while cached
 * results answer inside the call, and the tests use that difference together with the server's hit
 * count to tell the two apart. Cache files lie in the fixture's folder under a digest of the
 * address. SetUp also installs an exception reporter that collects reports as text, so tests can
 * see which failures are reported and under which code.
 */
#include "framework/services/RequestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "NetworkFixture.h"
#include "framework/foundation/ConvertUtil.h"
#include "framework/services/AnalyticControl.h"
#include "framework/services/DownloadedTexture.h"
#include "platform/async/Async.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/visual/UITexture.h"

namespace Korvo {
namespace {

class RequestUtilTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // The picture is made at run time: 4 by 3 pixels with four bytes each gives 48 bytes, all
        // 200.
        Engine::Image image;
        image.width = 4;
        image.height = 3;
        image.rgba.assign(4 * 3 * 4, 200);
        image.SavePng((folder.path / "source.png").string());
        png = Engine::Testing::ReadFile(folder.path / "source.png");
        // The folder doubles as the cache, and one test counts its entries, so the source file
        // must not stay behind.
        std::filesystem::remove(folder.path / "source.png");

        Serve("/text", [](const httplib::Request&, httplib::Response& response) {
            // The blanks and the line break around the text make it visible that the helper trims
            // before it answers and before it caches.
            response.set_content("  catalogue text \n", "text/plain");
        });
        Serve("/image.png", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(png, "image/png");
        });
        Serve("/missing",
              [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        Serve("/api", [](const httplib::Request& request, httplib::Response& response) {
            // Hands the raw body back as JSON, so a test can read the form exactly as it was
            // encoded on the wire.
            std::string json = nlohmann::json{{"body", request.body}}.dump();
            // A protected request is answered in cipher text.
            if (request.body.starts_with("_E=1&"))
                json = ConvertUtil::EncryptData(json);
            response.set_content(json, "application/json");
        });
        Serve("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Waits at most about three seconds, so the server thread comes free even if nobody
            // sets `release`.
            for (int i = 0; i < 300 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
        RequestUtil::SetExceptionReporter(
            [this](const std::string& name, const std::string& reason, const std::string& text) {
                reports.push_back(name + "|" + reason + "|" + text);
            });
    }

    std::string png;
    std::vector<std::string> reports;
};

TEST_F(RequestUtilTest, CachePathsAreTheDigestOfTheAddress) {
    const std::string digest = ConvertUtil::MD5("http://a/b");
    EXPECT_TRUE(std::regex_match(digest, std::regex("[0-9a-f]{32}")));
    EXPECT_EQ(RequestUtil::GetCacheFilepath("http://a/b"), folder.path.string() + "/" + digest);
    EXPECT_EQ(RequestUtil::GetCacheFilepath("http://a/b", "/dir"), "/dir/" + digest);
    // A directory with a trailing slash gives the same path as one without, so no double slash
    // arises.
    EXPECT_EQ(RequestUtil::GetCacheFilepath("http://a/b", "/dir/"), "/dir/" + digest);

    // The file exists in both checks, but IsCached also wants a web address and therefore says no
    // to "local". IsCachedFile looks at the file alone.
    Engine::Testing::WriteFile(RequestUtil::GetCacheFilepath("local"), "x");
    EXPECT_FALSE(RequestUtil::IsCached("local"));
    EXPECT_TRUE(RequestUtil::IsCachedFile("local"));
    EXPECT_FALSE(RequestUtil::IsCachedFile(""));
    Engine::Testing::WriteFile(RequestUtil::GetCacheFilepath("http://a/b"), "x");
    EXPECT_TRUE(RequestUtil::IsCached("http://a/b"));
}

TEST_F(RequestUtilTest, TextsComeFromTheCacheOnceWritten) {
    std::vector<std::optional<std::string>> texts;
    auto keep = [&texts](std::optional<std::string> text) { texts.push_back(std::move(text)); };
    RequestUtil::Text(Url("/text"), keep);
    ASSERT_TRUE(Pump([&] { return texts.size() == 1; }));
    EXPECT_EQ(texts[0], "catalogue text");
    const std::string cache = RequestUtil::GetCacheFilepath(Url("/text"));
    // The cache holds the trimmed text, so a later read from the file gives the same answer as the
    // download did.
    EXPECT_EQ(Engine::Testing::ReadFile(cache), "catalogue text");
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1);

    RequestUtil::Text(Url("/text"), keep);
    EXPECT_EQ(texts.size(), 2u);  // read at once, without a request
    EXPECT_EQ(HitCount(), 1u);

    // The empty second argument bypasses the cache: the file exists by now, yet the server gets a
    // second hit.
    RequestUtil::Text(Url("/text"), "", keep);
    ASSERT_TRUE(Pump([&] { return texts.size() == 3; }));
    EXPECT_EQ(HitCount(), 2u);

    // Failures are none, and leave no cache; an address that is no web address is never read
    // as a local file.
    RequestUtil::Text(Url("/missing"), keep);
    Engine::Testing::WriteFile(folder.path / "local.txt", "secret");
    RequestUtil::Text((folder.path / "local.txt").string(), keep);
    ASSERT_TRUE(Pump([&] { return texts.size() == 5; }));
    // Both late answers are empty, so the checks hold whichever of the two arrives first.
    EXPECT_EQ(texts[3], std::nullopt);
    EXPECT_EQ(texts[4], std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(RequestUtil::GetCacheFilepath(Url("/missing"))));
}

TEST_F(RequestUtilTest, TexturesAreCachedAsPngAndABrokenCacheReportsFalse) {
    std::vector<std::unique_ptr<Engine::Texture>> shown;
    std::vector<bool> results;
    // The sink takes ownership of the texture. It is called only when there is a picture, whereas
    // `done` is called either way.
    auto sink = [&shown](std::unique_ptr<Engine::Texture> texture) { shown.push_back(std::move(texture)); };
    auto done = [&results](bool ok) { results.push_back(ok); };

    RequestUtil::Texture(Url("/image.png"), sink, done);
    ASSERT_TRUE(Pump([&] { return results.size() == 1; }));
    EXPECT_TRUE(results[0]);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Width(), 4);
    const std::string cache = RequestUtil::GetCacheFilepath(Url("/image.png"));
    EXPECT_EQ(Engine::Image::Load(cache).height, 3);

    RequestUtil::Texture(Url("/image.png"), sink, done);
    // No pumping in between: the cached picture is decoded and delivered before the call returns.
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(HitCount(), 1u);

    // The broken file keeps its name, so the lookup still finds it. Decoding fails and the answer
    // is false within the same call, without a texture for the sink, so `shown` stays at two while
    // `results` grows to three.
    Engine::Testing::WriteFile(cache, "not a picture");
    RequestUtil::Texture(Url("/image.png"), sink, done);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(shown.size(), 2u);

    // Two other ways to fail: a download that succeeds but is no picture, and a path that is no
    // web address.
    RequestUtil::Texture(Url("/text"), sink, done);
    RequestUtil::Texture("/etc/hostname", sink, done);
    ASSERT_TRUE(Pump([&] { return results.size() == 5; }));
    EXPECT_FALSE(results[3]);
    EXPECT_FALSE(results[4]);
}

TEST_F(RequestUtilTest, ATextureWidgetShowsAndKeepsTheDownloadedTexture) {
    Engine::UITexture& widget = Engine::Entity::Create("picture").AddComponent<Engine::UITexture>();
    std::vector<bool> results;
    RequestUtil::Texture(Url("/image.png"), widget, [&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(Pump([&] { return results.size() == 1; }));
    ASSERT_NE(widget.mainTexture(), nullptr);
    EXPECT_EQ(widget.mainTexture()->Width(), 4);
    // The helper put a DownloadedTexture component on the widget's entity, and it holds the very
    // texture that the widget shows.
    EXPECT_EQ(widget.GetComponent<DownloadedTexture>()->texture(), widget.mainTexture());

    // From the cache file this time, onto a widget that is gone before the answer comes.
    Engine::UITexture& gone = Engine::Entity::Create("gone").AddComponent<Engine::UITexture>();
    // The sink is made while the widget still exists, as it would be at the start of a download.
    RequestUtil::TextureSink sink = RequestUtil::ShowOn(gone);
    Engine::SceneManager::Destroy(gone.entity());
    // Lets the destruction take effect, so that the sink really meets a widget that is gone.
    Settle(2);
    // The check is that this call returns without touching the widget; the texture is simply
    // dropped. The picture comes from the cache file, which is why the hit count stays at one.
    sink(Engine::Texture::FromImage(Engine::Image::Load(RequestUtil::GetCacheFilepath(Url("/image.png")))));
    EXPECT_EQ(HitCount(), 1u);
}

TEST_F(RequestUtilTest, CaughtDownloadFailuresGoToAnalyticsByDefault) {
    struct Recorder : AnalyticsImpl {
        explicit Recorder(std::vector<std::string>& seen) : seen(seen) {}
        void RecordCustomException(std::string_view name, std::string_view reason,
                                   std::string_view) override {
            seen.push_back(std::string(name) + "|" + std::string(reason));
        }
        // Held by reference, because the recorder itself is handed over to AnalyticControl and the
        // test still has to read the list.
        std::vector<std::string>& seen;
    };
    std::vector<std::string> seen;
    // Takes away the reporter that SetUp installed, which brings back the default route to
    // analytics.
    RequestUtil::SetExceptionReporter(nullptr);
    AnalyticControl::SetImpl(std::make_unique<Recorder>(seen));
    bool answered = false;
    RequestUtil::Byte(Url("/missing"), [&answered](std::optional<RequestUtil::Bytes>) { answered = true; });
    ASSERT_TRUE(Pump([&] { return answered; }));
    // The server said 404, but the report carries 500: the callback form reports the request's
    // error value, and a 404 maps to InternalServerError there.
    EXPECT_EQ(seen, std::vector<std::string>{"500|RequestUtil.Byte: internal onFailure"});
}

TEST_F(RequestUtilTest, ApiAndByteCallbacks) {
    std::vector<std::string> seen;
    Engine::WebForm form;
    form.AddField("q", "1");
    // A null pointer means failure. On success the body is copied into a string inside the
    // callback, so nothing relies on the JSON object afterwards.
    RequestUtil::Api(Url("/api"), form, true, [&seen](const nlohmann::json* json) {
        seen.push_back(json == nullptr ? "none" : (*json)["body"].get<std::string>());
    });
    RequestUtil::Api(Url("/missing"), std::nullopt, [&seen](const nlohmann::json* json) {
        seen.push_back(json == nullptr ? "none" : "json");
    });
    RequestUtil::Byte(Url("/missing"), [&seen](std::optional<RequestUtil::Bytes> bytes) {
        seen.push_back(bytes ? "bytes" : "no bytes");
    });
    ASSERT_TRUE(Pump([&] { return seen.size() == 3; }));
    // The three downloads can end in any order. Sorting fixes the positions: the underscore comes
    // before "n" in ASCII, and the blank in "no bytes" comes before the second "n" of "none".
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen[1], "no bytes");
    EXPECT_EQ(seen[2], "none");
    // The server enciphers its answer to a protected request, so a readable body here also shows
    // that the reply was deciphered. The slash appears as %2F because this is the raw body.
    EXPECT_TRUE(seen[0].starts_with("_E=1&_H=application%2Fx-www-form-urlencoded&_P=")) << seen[0];
    // Two downloads failed but there is one report: the Byte call reports its failure and the Api
    // call only answers with null.
    EXPECT_EQ(reports,
              std::vector<std::string>{"500|RequestUtil.Byte: internal onFailure|" + Url("/missing")});
}

// Picks one of three ByteAsync forms: with a form, with a token, or with the address alone. It
// turns the three possible ends into text, so the test can compare results without catching
// anything. The parameters are taken by value, because a coroutine goes on after its caller's
// temporaries are gone.
Engine::Task<std::string> Fetch(std::string url, Engine::CancellationToken token, bool post) {
    try {
        RequestUtil::Bytes bytes;
        if (post) {
            Engine::WebForm form;
            form.AddField("a", "b");
            bytes = co_await RequestUtil::ByteAsync(std::move(url), token, std::move(form));
        } else if (token.CanBeCanceled()) {
            bytes = co_await RequestUtil::ByteAsync(std::move(url), token);
        } else {
            bytes = co_await RequestUtil::ByteAsync(std::move(url));
        }
        co_return "ok:" + std::string(bytes.begin(), bytes.end());
    } catch (const DownloadError& failure) {
        co_return std::string("failed:") + failure.what();
    } catch (const Engine::OperationCanceled&) {
        co_return "cancelled";
    }
}

TEST_F(RequestUtilTest, AwaitableDownloadsFailWithTheTransferErrorAndCanBeCancelled) {
    Engine::CancellationSource source;
    Engine::Task<std::string> good = Fetch(Url("/api"), {}, true);
    Engine::Task<std::string> missing = Fetch(Url("/missing"), {}, false);
    Engine::Task<std::string> slow = Fetch(Url("/slow"), source.Token(), false);
    // The third hit means that the slow request has reached the server, so the cancellation
    // strikes a transfer that is under way.
    ASSERT_TRUE(Pump([&] { return good.IsDone() && missing.IsDone() && HitCount() == 3; }));
    source.Cancel();
    ASSERT_TRUE(Pump([&] { return slow.IsDone(); }));
    // The body is the plain form "a=b", without the request number or time stamp that Request adds
    // to its forms.
    EXPECT_EQ(good.GetResult(), "ok:{\"body\":\"a=b\"}");
    EXPECT_EQ(missing.GetResult(), "failed:404 Not Found");
    EXPECT_EQ(slow.GetResult(), "cancelled");
    // Here the report carries the true status 404, unlike the callback form's 500. The cancelled
    // download leaves no report.
    EXPECT_EQ(reports,
              std::vector<std::string>{"404|RequestUtil.ByteAsync1: internal onFailure|" + Url("/missing")});
    EXPECT_EQ(Engine::WebTransfer::ActiveCount(), 0u);
}

}  // namespace
}  // namespace Korvo
