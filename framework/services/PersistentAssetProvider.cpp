/*
 * Serves reads, writes and removals in the writable folder. Callers reach the provider through
 * `PersistentAssetProvider::impl`; each file operation of the live one first resolves its path
 * with `GetRealPath` and then leaves the work to `AssetFiles`.
 */
#include "framework/services/PersistentAssetProvider.h"

#include "framework/foundation/BackEndSlot.h"
#include "framework/services/AssetFiles.h"

namespace Korvo {
namespace {

using Slot = BackEndSlot<PersistentAssetProviderImpl, PersistentAssetProviderStroage>;

}  // namespace

PersistentAssetProviderImpl& PersistentAssetProvider::impl() {
    return Slot::Get();
}

void PersistentAssetProvider::SetImpl(std::unique_ptr<PersistentAssetProviderImpl> provider) {
    Slot::Set(std::move(provider));
}

// Applying this twice changes nothing: "a/b.txt" is joined to the writable folder, and the joined
// path, already inside it, comes back as it is. The path returned by a write can therefore be
// passed to a later read or removal.
std::string PersistentAssetProviderStroage::GetRealPath(std::string_view filepath) {
    if (AssetFiles::IsInside(filepath, AssetFiles::WritableFolder()))
        return std::string(filepath);
    return AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
}

bool PersistentAssetProviderStroage::IsExists(std::string_view path) {
    return AssetFiles::IsFile(GetRealPath(path));
}

void PersistentAssetProviderStroage::CreateDirectory(std::string_view path) {
    AssetFiles::CreateDirectory(GetRealPath(path));
}

void PersistentAssetProviderStroage::RemoveFile(std::string_view filepath) {
    AssetFiles::RemoveFile(GetRealPath(filepath));
}

void PersistentAssetProviderStroage::RemoveFiles(std::string_view path) {
    AssetFiles::RemoveFiles(GetRealPath(path));
}

// Unlike the package provider, this has no fallback to a shipped file and no `clean` flag.
std::optional<std::string> PersistentAssetProviderStroage::ReadText(std::string_view filepath) {
    return AssetFiles::ReadText(GetRealPath(filepath));
}

std::string PersistentAssetProviderStroage::WriteText(std::string_view filepath, std::string_view content) {
    std::string path = GetRealPath(filepath);
    AssetFiles::WriteText(path, content);
    return path;
}

std::optional<PersistentAssetProviderImpl::Bytes> PersistentAssetProviderStroage::ReadBytes(
    std::string_view filepath) {
    return AssetFiles::Read(GetRealPath(filepath));
}

std::string PersistentAssetProviderStroage::WriteBytes(std::string_view filepath,
                                                       std::span<const std::uint8_t> content) {
    // Resolved once, so the caller gets exactly the path that was handed to the write.
    std::string path = GetRealPath(filepath);
    AssetFiles::Write(path, content);
    return path;
}

std::string PersistentAssetProviderStroage::CopyToPackageAssets(std::string_view filepath) {
    return std::string(filepath);
}

}  // namespace Korvo
