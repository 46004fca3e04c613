/*
 * Maps file requests, given as relative paths, to the package folder and its writable copy.
 * Callers go through `PackageAssetProvider::impl`, which takes the provider from a slot whose type
 * names `PackageAssetProviderAos` beside the base class. Most operations turn the path into a copy
 * path and hand it to `AssetFiles`, while the reads pass it on unjoined.
 */
#include "framework/services/PackageAssetProvider.h"

#include "framework/foundation/BackEndSlot.h"
#include "framework/services/AssetFiles.h"

namespace Korvo {
namespace {

using Slot = BackEndSlot<PackageAssetProviderImpl, PackageAssetProviderAos>;

std::string CopyPath(std::string_view filepath) {
    return AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
}

}  // namespace

PackageAssetProviderImpl& PackageAssetProvider::impl() {
    return Slot::Get();
}

void PackageAssetProvider::SetImpl(std::unique_ptr<PackageAssetProviderImpl> provider) {
    Slot::Set(std::move(provider));
}

// Points into the package folder, so the result differs from the copy path that the write methods
// return for the same `filepath`.
std::string PackageAssetProviderAos::GetRealPath(std::string_view filepath) {
    return AssetFiles::Join(AssetFiles::PackageFolder(), filepath);
}

// The base class's `IsExists` rests on this result. `PackageAssets` is never reported, even for a
// file that the package holds.
PackageAssetProviderImpl::LocationType PackageAssetProviderAos::GetLocations(std::string_view path) {
    return AssetFiles::IsFile(CopyPath(path)) ? LocationType::PersistentData : LocationType::None;
}

void PackageAssetProviderAos::CreateDirectory(std::string_view path) {
    AssetFiles::CreateDirectory(CopyPath(path));
}

void PackageAssetProviderAos::RemoveFile(std::string_view filepath) {
    AssetFiles::RemoveFile(CopyPath(filepath));
}

void PackageAssetProviderAos::RemoveFiles(std::string_view path) {
    AssetFiles::RemoveFiles(CopyPath(path));
}

// Takes the path relative, not through `CopyPath`, since the read concerns both the package file
// and its copy.
std::optional<std::string> PackageAssetProviderAos::ReadText(std::string_view filepath, bool clean) {
    return AssetFiles::ReadPackageText(filepath, clean);
}

std::string PackageAssetProviderAos::WriteText(std::string_view filepath, std::string_view content) {
    std::string path = CopyPath(filepath);
    AssetFiles::WriteText(path, content);
    return path;
}

std::optional<PackageAssetProviderImpl::Bytes> PackageAssetProviderAos::ReadBytes(std::string_view filepath,
                                                                                  bool clean) {
    return AssetFiles::ReadPackage(filepath, clean);
}

std::string PackageAssetProviderAos::WriteBytes(std::string_view filepath,
                                                std::span<const std::uint8_t> content) {
    std::string path = CopyPath(filepath);
    AssetFiles::Write(path, content);
    return path;
}

}  // namespace Korvo
