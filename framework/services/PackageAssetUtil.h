#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// The package files reached without the provider holder: the same read-through copy in
/// the writable data folder as `PackageAssetProviderAos`, for the localization pack, the
/// share image and the promotion cache. Main thread only.
class PackageAssetUtil {
public:
    using Bytes = std::vector<std::uint8_t>;
    enum class LocationType { None = 0, PersistentData = 1, PackageAssets = 2 };

    PackageAssetUtil() = delete;

    /// Whether the copy exists in the writable folder.
    static bool IsExists(std::string_view path);
    static LocationType GetLocations(std::string_view path);
    static void CreateDirectory(std::string_view path);
    static void RemoveFiles(std::string_view path);
    static void RemoveFile(std::string_view filepath);
    static std::optional<std::string> ReadText(std::string_view filepath, bool clean);
    static std::optional<Bytes> ReadBytes(std::string_view filepath, bool clean);
    /// Write into the writable folder; return the written path, also when the write failed.
    static std::string WriteText(std::string_view filepath, std::string_view content);
    static std::string WriteBytes(std::string_view filepath, std::span<const std::uint8_t> content);
};

}  // namespace Korvo
