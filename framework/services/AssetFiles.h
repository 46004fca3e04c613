#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// The file work shared by the asset providers: joining paths onto the writable data folder
/// and the read-only package folder, whole-file reads and writes, and the read-through copy
/// of package files. Writes never throw: a failed write is reported to analytics as a caught
/// exception (its kind, message and stack trace) and nothing else happens. Other failures
/// (an existing file that cannot be read, a missing folder to empty, a file that cannot be
/// deleted) are thrown to the caller.
class AssetFiles {
public:
    using Bytes = std::vector<std::uint8_t>;

    AssetFiles() = delete;

    /// The writable data folder, and the package folder: the built-in resources that ship
    /// with the program.
    static std::filesystem::path WritableFolder();
    static std::filesystem::path PackageFolder();
    /// `second` under `first`; an absolute `second` replaces `first`.
    static std::string Join(const std::filesystem::path& first, std::string_view second);
    /// Whether `path` lies inside `folder` by whole path components.
    static bool IsInside(std::string_view path, const std::filesystem::path& folder);

    static bool IsFile(const std::string& path);
    static void CreateDirectory(const std::string& path);
    static void RemoveFile(const std::string& path);
    /// Deletes the files directly inside the folder; its sub-folders stay.
    static void RemoveFiles(const std::string& path);
    /// The whole file, or none when there is no file.
    static std::optional<Bytes> Read(const std::string& path);
    static std::optional<std::string> ReadText(const std::string& path);
    /// Creates or replaces the file; false, reported, when it cannot.
    static bool Write(const std::string& path, std::span<const std::uint8_t> content);
    static bool WriteText(const std::string& path, std::string_view content);

    /// The read-through copy of a package file: the copy in the writable folder when there is
    /// one (deleted first when `clean`), else the package file, copied out for the next read.
    /// A package file that cannot be read leaves an empty copy behind and gives none.
    static std::optional<Bytes> ReadPackage(std::string_view filepath, bool clean);
    static std::optional<std::string> ReadPackageText(std::string_view filepath, bool clean);
};

}  // namespace Korvo
