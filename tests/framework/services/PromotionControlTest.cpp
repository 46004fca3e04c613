/*
 * Checks how the promotion catalogue is loaded, parsed, picked from and cached, using a JSON
 * document served over loopback HTTP. A test sets the document, starts a load and pumps frames
 * until the callback answers; the server reads the document afresh for each request, so it can
 * change between loads. The catalogue lives in static state that a world reset clears, while the
 * fixture's folder, server and request log carry on. That split lets a test imitate a restart of
 * the app within one process.
 */
#include "framework/services/PromotionControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "NetworkFixture.h"
#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/RequestUtil.h"

namespace Korvo {
namespace {

class PromotionControlTest : public Testing::NetworkFixture {
protected:
    // The base comes first, so that the world and the loopback limit are in place before the route
    // is added.
    void SetUp() override {
        NetworkFixture::SetUp();
        Serve("/common-m1.json", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on the server's side while the test may be replacing the text, so
            // both take this lock.
            std::lock_guard lock(documentMutex);
            response.set_content(document, "application/json");
        });
    }

    void SetDocument(std::string text) {
        std::lock_guard lock(documentMutex);
        document = std::move(text);
    }

    // Makes an asynchronous load look synchronous: it pumps frames until the callback sets
    // `result`. If no answer comes, the expectation fails and false is returned, the same value as
    // for a failed load.
    bool Load(const std::string& text) {
        std::optional<bool> result;
        Engine::Testing::WriteFile(folder.path / "catalogue.json", text);
        SetDocument(text);
        PromotionControl::FetchData(Url("/common-m1.json"), [&result](bool loaded) { result = loaded; });
        EXPECT_TRUE(Pump([&] { return result.has_value(); }));
        return result.value_or(false);
    }

    /// A fresh world that keeps the stored catalogue keys, as a new process would find them.
    void NewProcess() {
        // Both keys are copied out first, because the in-memory store opened below starts without
        // them.
        const std::string url = EncryptedPrefs::GetString(PromotionControl::PROMOTION_URL);
        const std::string cache = EncryptedPrefs::GetString(PromotionControl::PROMOTION_CACHE);
        Engine::World::Reset();
        Engine::Preferences::OpenInMemory();
        // The same folder is set again, so cache files written earlier are still found after the
        // restart.
        Engine::DataFolder::SetOverride(folder.path);
        Engine::NetworkAccess::SetLoopbackOnly(true);
        EncryptedPrefs::SetString(PromotionControl::PROMOTION_URL, url);
        EncryptedPrefs::SetString(PromotionControl::PROMOTION_CACHE, cache);
    }

    std::string self = DeviceUtil::GetApplicationID();
    std::mutex documentMutex;
    std::string document;
};

TEST_F(PromotionControlTest, ParsesEntriesWithoutThisApp) {
    struct Case {
        std::string text;
        bool hasData;
        bool isReady;
    };
    // Having data and being ready are separate. Unusable text, a wrongly typed field or a list
    // holding only this app ends up ready without data; only the empty document leaves the control
    // not ready.
    const std::vector<Case> cases = {
        {R"({"p":[{"a":")" + self + R"(","i":"x"},{"a":"other","i":"y"}]})", true, true},
        {R"({"p":[{"a":")" + self + R"("}]})", false, true},
        {R"({"q":[]})", false, true},
        {"not json", false, true},
        {"[1,2]", false, true},
        {R"({"p":[{"a":"other","w":1.5}]})", false, true},
        {R"({"p":[{"a":"other","n":null}]})", false, true},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Without a reset, entries from an earlier case would survive a failed load and make
        // `hasData` true.
        Engine::World::Reset();
        Engine::DataFolder::SetOverride(folder.path);
        EXPECT_EQ(Load(c.text), c.hasData) << c.text;
        EXPECT_EQ(PromotionControl::hasData(), c.hasData) << c.text;
        EXPECT_EQ(PromotionControl::isReady(), c.isReady) << c.text;
    }
    Engine::World::Reset();
    ASSERT_TRUE(Load(R"({"p":[{"a":"b1","i":"one","w":0,"r":1,"e":"x"},{"a":"b2","i":"two","w":"7"}]})"));
    const auto& infos = *PromotionControl::infos();
    ASSERT_EQ(infos.size(), 2u);
    // A weight of 0 in the document is raised to 1.
    EXPECT_EQ(infos[0].weight, 1);
    // A weight written as the string "7" is accepted as a number.
    EXPECT_EQ(infos[1].weight, 7);
    // The lookup goes by the "i" field, not by the bundle id in "a": "two" finds b2, while "b2"
    // finds nothing.
    EXPECT_EQ(PromotionControl::Get("two")->appBundleId, "b2");
    EXPECT_FALSE(PromotionControl::Get("b2").has_value());
    EXPECT_EQ(PromotionControl::GetAll(PromotionReward::Click)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(false)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(true)->size(), 1u);
    EXPECT_EQ(PromotionControl::GetAll(PromotionReward::None, true)->size(), 0u);
    EXPECT_EQ(PromotionControl::GetNotInstalled()->size(), 2u);

    // A failed load later keeps what was there.
    EXPECT_FALSE(Load("not json"));
    // Still the two entries from the good document, not an empty list.
    EXPECT_EQ(PromotionControl::infos()->size(), 2u);
}

TEST_F(PromotionControlTest, PicksByWeightWhateverTheWeights) {
    // Nothing has been loaded yet, so a pick gives an empty optional rather than an entry.
    EXPECT_FALSE(PromotionControl::Get(false).has_value());
    ASSERT_TRUE(Load(R"({"p":[{"a":"only"}]})"));
    EXPECT_EQ(PromotionControl::Get(false)->appBundleId, "only");
    EXPECT_EQ(PromotionControl::Get(true)->appBundleId, "only");

    Engine::World::Reset();
    // The two large weights add up to 4294967294, more than a signed 32-bit int can hold, so a
    // total kept in one would overflow.
    ASSERT_TRUE(Load(R"({"p":[{"a":"big","w":2147483647},{"a":"bigger","w":2147483647},{"a":"small"}]})"));
    std::set<std::string> picked;
    // The two big entries each have a chance of about one half per draw, so missing either in 200
    // draws is practically impossible. "small" is almost never drawn and so isn't checked.
    for (int i = 0; i < 200; ++i)
        picked.insert(PromotionControl::Get(false)->appBundleId);
    EXPECT_TRUE(picked.count("big") == 1 && picked.count("bigger") == 1);
    EXPECT_EQ(PromotionControl::Get(true)->appBundleId.empty(), false);
}

TEST_F(PromotionControlTest, LoadsOncePerProcessThroughItsCacheFile) {
    const std::string text = R"({"p":[{"a":"other","i":"y"}]})";
    SetDocument(text);
    // The query doesn't change the path that is served, but it makes each day's address a
    // different string, and so a different cache file.
    const std::string today = Url("/common-m1.json") + "?c=20261229";
    std::vector<bool> results;
    auto keep = [&results](bool loaded) { results.push_back(loaded); };
    PromotionControl::CheckData(today, keep);
    ASSERT_TRUE(Pump([&] { return results.size() == 1; }));
    EXPECT_TRUE(results[0]);
    const std::string cache = RequestUtil::GetCacheFilepath(today);
    EXPECT_EQ(Engine::Testing::ReadFile(cache), text);
    EXPECT_EQ(EncryptedPrefs::GetString(PromotionControl::PROMOTION_URL), today);
    EXPECT_EQ(EncryptedPrefs::GetString(PromotionControl::PROMOTION_CACHE), cache);

    PromotionControl::CheckData("http://127.0.0.1:1/other", keep);
    // The second call answers at once with no frames pumped, and the address it was given doesn't
    // matter: the catalogue already loaded is used.
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(HitCount(), 1u);

    // A new process on the same day reads the cache and keeps it.
    NewProcess();
    PromotionControl::CheckData(today, keep);
    // No frames are pumped here either; the answer comes from the cache file inside the call, and
    // the request count stays at 1.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2]);
    EXPECT_EQ(HitCount(), 1u);
    EXPECT_TRUE(std::filesystem::exists(cache));

    // The next day's address loads anew and the old day's file goes.
    NewProcess();
    const std::string tomorrow = Url("/common-m1.json") + "?c=20261230";
    PromotionControl::CheckData(tomorrow, keep);
    ASSERT_TRUE(Pump([&] { return results.size() == 4; }));
    EXPECT_TRUE(results[3]);
    // The request log belongs to the fixture and outlives NewProcess, so the count runs on from 1
    // to 2.
    EXPECT_EQ(HitCount(), 2u);
    EXPECT_FALSE(std::filesystem::exists(cache));

    // A failed load leaves the stored keys alone and tries again next time.
    NewProcess();
    // An empty document is what counts as a failed load, as in the last row of the parsing cases.
    SetDocument("");
    PromotionControl::CheckData(Url("/common-m1.json") + "?c=20261231", keep);
    ASSERT_TRUE(Pump([&] { return results.size() == 5; }));
    EXPECT_FALSE(results[4]);
    // The last good address stays stored, so a failed day doesn't replace the record of the
    // previous catalogue.
    EXPECT_EQ(EncryptedPrefs::GetString(PromotionControl::PROMOTION_URL), tomorrow);
}

TEST_F(PromotionControlTest, MarksApps) {
    EXPECT_FALSE(PromotionControl::IsMarked("y"));
    PromotionControl::MarkApp("y");
    EXPECT_TRUE(PromotionControl::IsMarked("y"));
    // The mark is kept in the encrypted store as the value 1, under the prefix "_XP_" followed by
    // the name that was given.
    EXPECT_EQ(EncryptedPrefs::GetInt("_XP_y"), 1);
}

}  // namespace
}  // namespace Korvo
