/*
 * Writes images as PNG files into the writable folder and holds the replaceable share back-end in
 * a slot. WriteImage has EncodePng produce the bytes through a scratch file, then lets
 * PackageAssetUtil write them under the requested name.
 */
#include "framework/services/SocialShare.h"

#include <filesystem>
#include <typeinfo>
#include "framework/foundation/BackEndSlot.h"

#include "framework/foundation/Singleton.h"
#include "framework/services/AnalyticControl.h"
#include "framework/services/AssetFiles.h"
#include "framework/services/PackageAssetUtil.h"
#include "platform/render/Image.h"

namespace Korvo {
namespace {

using Slot = BackEndSlot<SocialShareImpl, SocialShareImpl>;

// The image library writes PNGs to files only, so the image is encoded beside its target
// and read back as bytes for the writer.
std::optional<AssetFiles::Bytes> EncodePng(const Engine::Image& image, std::string_view filepath) {
    std::filesystem::path scratch = AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
    // The suffix is appended to the full name, so "screenshot.png" is encoded in
    // "screenshot.png.encoding" and a failed encoding leaves the target untouched.
    scratch += ".encoding";
    try {
        image.SavePng(scratch.string());
        auto bytes = AssetFiles::Read(scratch.string());
        std::filesystem::remove(scratch);
        return bytes;
    } catch (const std::exception& error) {
        std::error_code ignored;
        // The overload with an error code does not throw on a file-system error, so a failed
        // clean-up cannot replace the error being reported.
        std::filesystem::remove(scratch, ignored);
        AnalyticControl::RecordCustomException(SingletonDetail::ShortTypeName(typeid(error)), error.what(),
                                               "");
        return std::nullopt;
    }
}

}  // namespace

std::string SocialShareImpl::WriteImage(const Engine::Image& image, std::string_view filepath) {
    auto bytes = EncodePng(image, filepath);
    if (!bytes)
        return AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
    return PackageAssetUtil::WriteBytes(filepath, *bytes);
}

SocialShareImpl& SocialShare::impl() {
    return Slot::Get();
}

void SocialShare::SetImpl(std::unique_ptr<SocialShareImpl> backEnd) {
    Slot::Set(std::move(backEnd));
}

}  // namespace Korvo
