/*
 * Offers the package-file operations as static functions that go straight to `AssetFiles`, so a
 * provider installed through `PackageAssetProvider::SetImpl` has no effect on them. Checks,
 * removals and writes act on the copy path; the reads hand over the relative path.
 */
#include "framework/services/PackageAssetUtil.h"

#include "framework/services/AssetFiles.h"

namespace Korvo {
namespace {

std::string CopyPath(std::string_view filepath) {
    return AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
}

}  // namespace

bool PackageAssetUtil::IsExists(std::string_view path) {
    return GetLocations(path) != LocationType::None;
}

// Looks for a file at the copy path alone, so a packaged file without a copy gives `None`, and
// `IsExists` is then false.
PackageAssetUtil::LocationType PackageAssetUtil::GetLocations(std::string_view path) {
    return AssetFiles::IsFile(CopyPath(path)) ? LocationType::PersistentData : LocationType::None;
}

void PackageAssetUtil::CreateDirectory(std::string_view path) {
    AssetFiles::CreateDirectory(CopyPath(path));
}

void PackageAssetUtil::RemoveFiles(std::string_view path) {
    AssetFiles::RemoveFiles(CopyPath(path));
}

void PackageAssetUtil::RemoveFile(std::string_view filepath) {
    AssetFiles::RemoveFile(CopyPath(filepath));
}

std::optional<std::string> PackageAssetUtil::ReadText(std::string_view filepath, bool clean) {
    return AssetFiles::ReadPackageText(filepath, clean);
}

std::optional<PackageAssetUtil::Bytes> PackageAssetUtil::ReadBytes(std::string_view filepath, bool clean) {
    return AssetFiles::ReadPackage(filepath, clean);
}

// The path is built once, so the place written and the one returned are the same; the return value
// does not tell whether writing succeeded.
std::string PackageAssetUtil::WriteText(std::string_view filepath, std::string_view content) {
    std::string path = CopyPath(filepath);
    AssetFiles::WriteText(path, content);
    return path;
}

std::string PackageAssetUtil::WriteBytes(std::string_view filepath, std::span<const std::uint8_t> content) {
    std::string path = CopyPath(filepath);
    AssetFiles::Write(path, content);
    return path;
}

}  // namespace Korvo
