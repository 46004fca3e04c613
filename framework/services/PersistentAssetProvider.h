#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// The base of the writable-folder file providers: one virtual operation per file task,
/// each of which finds nothing and writes nothing here.
class PersistentAssetProviderImpl {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~PersistentAssetProviderImpl() = default;

    virtual std::string GetRealPath(std::string_view filepath) { return std::string(filepath); }
    virtual bool IsExists(std::string_view /*path*/) { return false; }
    virtual void CreateDirectory(std::string_view /*path*/) {}
    virtual void RemoveFile(std::string_view /*filepath*/) {}
    virtual void RemoveFiles(std::string_view /*path*/) {}
    virtual std::optional<std::string> ReadText(std::string_view /*filepath*/) { return std::nullopt; }
    virtual std::string WriteText(std::string_view filepath, std::string_view /*content*/) {
        return std::string(filepath);
    }
    virtual std::optional<Bytes> ReadBytes(std::string_view /*filepath*/) { return std::nullopt; }
    virtual std::string WriteBytes(std::string_view filepath, std::span<const std::uint8_t> /*content*/) {
        return std::string(filepath);
    }
    virtual std::string CopyToPackageAssets(std::string_view filepath) { return std::string(filepath); }
};

/// The live provider of the application's writable data folder. Paths are relative to the
/// folder unless they already lie inside it. Reads of a missing file give none; writers
/// return the real path, also when the write failed (which is reported to analytics).
class PersistentAssetProviderStroage : public PersistentAssetProviderImpl {
public:
    std::string GetRealPath(std::string_view filepath) override;
    /// Whether a file (not a folder) is there.
    bool IsExists(std::string_view path) override;
    void CreateDirectory(std::string_view path) override;
    void RemoveFile(std::string_view filepath) override;
    /// Deletes the files directly inside the folder; sub-folders stay; a missing folder throws.
    void RemoveFiles(std::string_view path) override;
    std::optional<std::string> ReadText(std::string_view filepath) override;
    std::string WriteText(std::string_view filepath, std::string_view content) override;
    std::optional<Bytes> ReadBytes(std::string_view filepath) override;
    std::string WriteBytes(std::string_view filepath, std::span<const std::uint8_t> content) override;
    /// Returns `filepath`; copies nothing.
    std::string CopyToPackageAssets(std::string_view filepath) override;
};

/// Holds the writable-folder provider in use: the live one unless another was installed.
/// A world reset returns to the live one. Main thread only.
class PersistentAssetProvider {
public:
    PersistentAssetProvider() = delete;

    static PersistentAssetProviderImpl& impl();
    /// Installs another provider; null returns to the live one.
    static void SetImpl(std::unique_ptr<PersistentAssetProviderImpl> provider);
};

}  // namespace Korvo
