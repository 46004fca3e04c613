/*
 * Covers the two file providers: one works directly in the data folder, the other reads files
 * shipped in the package. A package read first copies the file into the data folder and then
 * answers from that copy, so later changes in the package stay unseen until a read asks for a
 * fresh copy. PackageAssetUtil and PackageAssetProvider work on the same copies, and what one
 * writes the other sees. Failed writes surface as analytics events, which the tests take and
 * count.
 */
#include <gtest/gtest.h>

#include "framework/services/PackageAssetProvider.h"
#include "framework/services/PackageAssetUtil.h"
#include "framework/services/PersistentAssetProvider.h"
#include "platform/publisher/AnalyticsClient.h"
#include "support/WorldFixture.h"

namespace Korvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Adds helpers to the world fixture. Reports() empties the event list as it reads it, so a second
// call sees only what came in between.
class AssetProvidersTest : public WorldFixture {
protected:
    static Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }
    static std::vector<Engine::AnalyticsClient::Record> Reports() {
        return Engine::AnalyticsClient::TakeRecentEvents();
    }
};

TEST_F(AssetProvidersTest, PersistentFilesLiveInTheDataFolder) {
    PersistentAssetProviderImpl& files = PersistentAssetProvider::impl();
    std::string inside = (DataPath() / "cache/a.mp4").string();
    // A relative path is joined to the data folder, while a path that is already absolute comes
    // back unchanged, so resolving twice does no harm.
    EXPECT_EQ(files.GetRealPath("cache/a.mp4"), inside);
    EXPECT_EQ(files.GetRealPath(inside), inside);
    std::string elsewhere = (root / "elsewhere/x").string();
    EXPECT_EQ(files.GetRealPath(elsewhere), elsewhere);  // an absolute path replaces the folder

    EXPECT_FALSE(files.IsExists("cache/a.mp4"));
    EXPECT_EQ(files.ReadBytes("cache/a.mp4"), std::nullopt);
    // Writing does not create folders, as the next test shows, so the target folder has to be
    // there before the writes below.
    files.CreateDirectory("cache/sub");
    EXPECT_EQ(files.WriteBytes("cache/a.mp4", BytesOf("video")), inside);
    EXPECT_EQ(files.WriteText("cache/b.txt", "h\xC3\xA9"), (DataPath() / "cache/b.txt").string());
    files.WriteText("cache/sub/c.txt", "kept");
    EXPECT_TRUE(files.IsExists("cache/a.mp4"));
    EXPECT_FALSE(files.IsExists("cache/sub"));  // a folder is not a file
    EXPECT_EQ(files.ReadBytes("cache/a.mp4"), BytesOf("video"));
    EXPECT_EQ(files.ReadText("cache/b.txt"), "h\xC3\xA9");

    files.RemoveFile("cache/b.txt");
    // Removing a file that does not exist passes silently, whereas RemoveFiles on an absent folder
    // throws.
    files.RemoveFile("cache/never.txt");
    EXPECT_FALSE(files.IsExists("cache/b.txt"));
    // Clears the files directly inside the folder and leaves subfolders with their contents, which
    // is why c.txt is still found.
    files.RemoveFiles("cache");
    EXPECT_FALSE(files.IsExists("cache/a.mp4"));
    EXPECT_TRUE(files.IsExists("cache/sub/c.txt"));
    EXPECT_THROW(files.RemoveFiles("nowhere"), std::filesystem::filesystem_error);

    EXPECT_EQ(files.CopyToPackageAssets("x/y"), "x/y");
    EXPECT_TRUE(Reports().empty());
}

// The returned path is no sign of success: it is the same whether or not the file was written. A
// caller who needs to know must look for the file.
TEST_F(AssetProvidersTest, AFailedWriteReturnsThePathAndIsReported) {
    std::string path = (DataPath() / "no/such/dir/f.bin").string();
    EXPECT_EQ(PersistentAssetProvider::impl().WriteBytes("no/such/dir/f.bin", BytesOf("x")), path);
    EXPECT_EQ(PackageAssetUtil::WriteText("no/such/dir/f.txt", "x"),
              (DataPath() / "no/such/dir/f.txt").string());
    EXPECT_FALSE(std::filesystem::exists(path));
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    for (const auto& report : reports) {
        EXPECT_EQ(report.name, "ERROR_CLIENT");
        EXPECT_EQ(report.detail.at("message"), "CUSTOM_EXCEPTION");
        // The fragment "f." occurs in both f.bin and f.txt, so one check serves both reports.
        EXPECT_NE(report.parameters.at("where").find("f."), std::string::npos);  // the message names the file
    }
    EXPECT_TRUE(logged.empty());  // reported, not logged
}

TEST_F(AssetProvidersTest, PackageFilesAreReadThroughACopy) {
    Write("pack/lang.csv", "one");
    // Runs the static functions and the provider through the same steps, since both must keep the
    // same rules. The bool given to read asks for the copy to be renewed from the package.
    struct Reader {
        const char* label;
        std::function<std::optional<Bytes>(std::string_view, bool)> read;
        std::function<bool(std::string_view)> exists;
    } readers[] = {
        {"util", PackageAssetUtil::ReadBytes, PackageAssetUtil::IsExists},
        {"provider", [](std::string_view p, bool c) { return PackageAssetProvider::impl().ReadBytes(p, c); },
         [](std::string_view p) { return PackageAssetProvider::impl().IsExists(p); }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.label);
        // Undoes the previous round. Otherwise the second reader would find the copy holding
        // "two", and its first exists check would fail.
        std::filesystem::remove_all(DataPath() / "pack");
        Write("pack/lang.csv", "one");
        EXPECT_FALSE(reader.exists("pack/lang.csv"));  // only in the package until read once
        EXPECT_EQ(reader.read("pack/lang.csv", false), BytesOf("one"));
        EXPECT_TRUE(reader.exists("pack/lang.csv"));
        Write("pack/lang.csv", "two");
        EXPECT_EQ(reader.read("pack/lang.csv", false), BytesOf("one"));  // the copy
        EXPECT_EQ(reader.read("pack/lang.csv", true), BytesOf("two"));   // cleaned
        // The renewed read replaced the stored copy as well, so a plain read now gives the new
        // text.
        EXPECT_EQ(reader.read("pack/lang.csv", false), BytesOf("two"));
    }
    // The real path names the source in the package, even though reads are answered from the copy.
    EXPECT_EQ(PackageAssetProvider::impl().GetRealPath("pack/lang.csv"),
              (root / "Resources/pack/lang.csv").string());
    // Depends on the loop above having left a copy in the data folder; a file that was not read
    // has no location.
    EXPECT_EQ(PackageAssetProvider::impl().GetLocations("pack/lang.csv"),
              PackageLocationType::PersistentData);
    EXPECT_EQ(PackageAssetUtil::GetLocations("pack/none.csv"), PackageAssetUtil::LocationType::None);
    EXPECT_EQ(PackageAssetProvider::impl().CopyToPersistentAssets("a/b"), "a/b");
}

TEST_F(AssetProvidersTest, AMissingPackageFileLeavesAnEmptyCopy) {
    // The first read finds no source and returns no value, yet leaves an empty file behind. The
    // next plain read takes that file for a valid copy and returns empty text, so only a first or
    // a renewing read tells an absent file from an empty one.
    EXPECT_EQ(PackageAssetUtil::ReadText("missing.txt", false), std::nullopt);
    EXPECT_TRUE(PackageAssetUtil::IsExists("missing.txt"));
    EXPECT_EQ(PackageAssetUtil::ReadText("missing.txt", false), "");
    EXPECT_EQ(PackageAssetUtil::ReadText("missing.txt", true), std::nullopt);
    EXPECT_EQ(PackageAssetProvider::impl().ReadText("missing.txt", false), "");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AssetProvidersTest, PackageWritesAndRemovalsWorkOnTheCopies) {
    PackageAssetProviderImpl& package = PackageAssetProvider::impl();
    package.CreateDirectory("shots");
    EXPECT_EQ(package.WriteBytes("shots/a.png", BytesOf("png")), (DataPath() / "shots/a.png").string());
    EXPECT_EQ(package.WriteText("shots/b.txt", "t"), (DataPath() / "shots/b.txt").string());
    EXPECT_TRUE(package.IsExists("shots/a.png"));
    package.RemoveFile("shots/a.png");
    // Written and removed through the provider, then looked up through the util: both see the same
    // data folder.
    EXPECT_FALSE(PackageAssetUtil::IsExists("shots/a.png"));
    PackageAssetUtil::RemoveFiles("shots");
    EXPECT_FALSE(package.IsExists("shots/b.txt"));
}

TEST_F(AssetProvidersTest, BaseProvidersFindNothingAndHoldersCanBeReplaced) {
    PersistentAssetProvider::SetImpl(std::make_unique<PersistentAssetProviderImpl>());
    PackageAssetProvider::SetImpl(std::make_unique<PackageAssetProviderImpl>());
    // Taken after SetImpl, because a reference to the provider that was replaced may no longer be
    // valid. The same holds after the reset below.
    PersistentAssetProviderImpl& persistent = PersistentAssetProvider::impl();
    PackageAssetProviderImpl& package = PackageAssetProvider::impl();
    // The base class returns the path as given and writes nothing, so a caller gets no error from
    // it.
    EXPECT_EQ(persistent.WriteText("a.txt", "x"), "a.txt");
    EXPECT_FALSE(persistent.IsExists("a.txt"));
    EXPECT_EQ(persistent.ReadText("a.txt"), std::nullopt);
    EXPECT_EQ(persistent.GetRealPath("a.txt"), "a.txt");
    EXPECT_FALSE(std::filesystem::exists(DataPath() / "a.txt"));
    EXPECT_EQ(package.ReadBytes("a.txt", true), std::nullopt);
    EXPECT_FALSE(package.IsExists("a.txt"));

    // Drops the installed providers; the next impl() call creates the defaults again.
    Engine::World::Reset();
    EXPECT_NE(dynamic_cast<PersistentAssetProviderStroage*>(&PersistentAssetProvider::impl()), nullptr);
    EXPECT_NE(dynamic_cast<PackageAssetProviderAos*>(&PackageAssetProvider::impl()), nullptr);
}

}  // namespace
}  // namespace Korvo
