#include "framework/services/PackageAssetProvider.h"

#include "framework/services/AssetFiles.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

struct Holder {
    std::unique_ptr<PackageAssetProviderImpl> provider;
    bool hooked = false;
};

Holder& TheHolder() {
    static Holder holder;
    if (!holder.hooked) {
        holder.hooked = true;
        Engine::World::AddResetHook([] { TheHolder() = Holder{}; });
    }
    return holder;
}

std::string CopyPath(std::string_view filepath) {
    return AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
}

}  // namespace

PackageAssetProviderImpl& PackageAssetProvider::impl() {
    Holder& holder = TheHolder();
    if (!holder.provider)
        holder.provider = std::make_unique<PackageAssetProviderAos>();
    return *holder.provider;
}

void PackageAssetProvider::SetImpl(std::unique_ptr<PackageAssetProviderImpl> provider) {
    TheHolder().provider = std::move(provider);
}

std::string PackageAssetProviderAos::GetRealPath(std::string_view filepath) {
    return AssetFiles::Join(AssetFiles::PackageFolder(), filepath);
}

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
