#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// Where a package file can be found, as flags.
enum class PackageLocationType { None = 0, PersistentData = 1, PackageAssets = 2 };

/// The base of the package-file providers: one virtual operation per file task, each of
/// which finds nothing and writes nothing here.
class PackageAssetProviderImpl {
public:
    using Bytes = std::vector<std::uint8_t>;
    using LocationType = PackageLocationType;

    virtual ~PackageAssetProviderImpl() = default;

    virtual std::string GetRealPath(std::string_view filepath) { return std::string(filepath); }
    virtual bool IsExists(std::string_view path) { return GetLocations(path) != LocationType::None; }
    virtual LocationType GetLocations(std::string_view /*path*/) { return LocationType::None; }
    virtual void CreateDirectory(std::string_view /*path*/) {}
    virtual void RemoveFile(std::string_view /*filepath*/) {}
    virtual void RemoveFiles(std::string_view /*path*/) {}
    virtual std::optional<std::string> ReadText(std::string_view /*filepath*/, bool /*clean*/) {
        return std::nullopt;
    }
    virtual std::string WriteText(std::string_view filepath, std::string_view /*content*/) {
        return std::string(filepath);
    }
    virtual std::optional<Bytes> ReadBytes(std::string_view /*filepath*/, bool /*clean*/) {
        return std::nullopt;
    }
    virtual std::string WriteBytes(std::string_view filepath, std::span<const std::uint8_t> /*content*/) {
        return std::string(filepath);
    }
    virtual std::string CopyToPersistentAssets(std::string_view filepath) { return std::string(filepath); }
};

/// The live provider of the files shipped with the program (the built-in resources folder),
/// read through a copy in the writable data folder: the first read copies a file out, later
/// reads take the copy (a read with `clean` deletes the copy first). Every operation but
/// `GetRealPath` works on the copy path, the writable folder joined with the file path, so a
/// file counts as present only once it has been read. A package file that cannot be read
/// gives none and leaves an empty copy, which later reads without `clean` return.
class PackageAssetProviderAos : public PackageAssetProviderImpl {
public:
    /// The package folder joined with `filepath`.
    std::string GetRealPath(std::string_view filepath) override;
    /// `PersistentData` when the copy exists, else `None`.
    LocationType GetLocations(std::string_view path) override;
    void CreateDirectory(std::string_view path) override;
    void RemoveFile(std::string_view filepath) override;
    void RemoveFiles(std::string_view path) override;
    std::optional<std::string> ReadText(std::string_view filepath, bool clean) override;
    /// Writes the copy; returns its path.
    std::string WriteText(std::string_view filepath, std::string_view content) override;
    std::optional<Bytes> ReadBytes(std::string_view filepath, bool clean) override;
    std::string WriteBytes(std::string_view filepath, std::span<const std::uint8_t> content) override;
};

/// Holds the package-file provider in use: the live one unless another was installed. A
/// world reset returns to the live one. Main thread only.
class PackageAssetProvider {
public:
    using LocationType = PackageLocationType;

    PackageAssetProvider() = delete;

    static PackageAssetProviderImpl& impl();
    /// Installs another provider; null returns to the live one.
    static void SetImpl(std::unique_ptr<PackageAssetProviderImpl> provider);
};

}  // namespace Korvo
