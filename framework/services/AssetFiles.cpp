#include "framework/services/AssetFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <typeinfo>

#include "framework/foundation/Singleton.h"
#include "framework/services/AnalyticControl.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/Resources.h"

namespace Korvo {
namespace {

std::system_error FileError(const std::string& what, const std::string& path) {
    return std::system_error(errno, std::generic_category(), what + " " + path);
}

void ReportWriteFailure(const std::exception& error) {
    AnalyticControl::RecordCustomException(SingletonDetail::ShortTypeName(typeid(error)), error.what(), "");
}

// Reads the whole file; throws when an existing file cannot be read.
template <class Container>
std::optional<Container> ReadWhole(const std::string& path) {
    if (!AssetFiles::IsFile(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FileError("cannot read", path);
    Container content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw FileError("cannot read", path);
    return content;
}

bool WriteWhole(const std::string& path, const char* data, std::size_t size) {
    try {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FileError("cannot write", path);
        out.write(data, static_cast<std::streamsize>(size));
        out.close();
        if (!out)
            throw FileError("cannot write", path);
        return true;
    } catch (const std::exception& error) {
        ReportWriteFailure(error);
        return false;
    }
}

// The copy step of a read-through: the copy's folder is made first, as the package's own
// folders may not exist yet in the writable one.
void WriteCopy(const std::string& copy, const char* data, std::size_t size) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(copy).parent_path(), ignored);
    WriteWhole(copy, data, size);
}

// The package's own file; one that cannot be read counts as missing, like a failed request.
template <class Container>
std::optional<Container> ReadPackaged(std::string_view filepath) {
    try {
        return ReadWhole<Container>(AssetFiles::Join(AssetFiles::PackageFolder(), filepath));
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

template <class Container>
std::optional<Container> ReadThrough(std::string_view filepath, bool clean) {
    std::string copy = AssetFiles::Join(AssetFiles::WritableFolder(), filepath);
    if (clean && AssetFiles::IsFile(copy))
        AssetFiles::RemoveFile(copy);
    if (auto kept = ReadWhole<Container>(copy))
        return kept;
    std::optional<Container> packaged = ReadPackaged<Container>(filepath);
    if (!packaged) {
        WriteCopy(copy, "", 0);
        return std::nullopt;
    }
    const Container& content = *packaged;
    WriteCopy(copy, reinterpret_cast<const char*>(content.data()), content.size());
    return packaged;
}

}  // namespace

std::filesystem::path AssetFiles::WritableFolder() {
    return Engine::DataFolder::Path();
}

std::filesystem::path AssetFiles::PackageFolder() {
    return Engine::Resources::Root();
}

std::string AssetFiles::Join(const std::filesystem::path& first, std::string_view second) {
    return (first / std::filesystem::path(second)).string();
}

bool AssetFiles::IsInside(std::string_view path, const std::filesystem::path& folder) {
    std::string root = folder.string();
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    if (root.empty() || !path.starts_with(root))
        return false;
    return path.size() == root.size() || path[root.size()] == '/' || root == "/";
}

bool AssetFiles::IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void AssetFiles::CreateDirectory(const std::string& path) {
    std::filesystem::create_directories(path);
}

void AssetFiles::RemoveFile(const std::string& path) {
    if (IsFile(path))
        std::filesystem::remove(path);
}

void AssetFiles::RemoveFiles(const std::string& path) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!entry.is_directory())
            files.push_back(entry.path());
    }
    for (const auto& file : files)
        std::filesystem::remove(file);
}

std::optional<AssetFiles::Bytes> AssetFiles::Read(const std::string& path) {
    return ReadWhole<Bytes>(path);
}

std::optional<std::string> AssetFiles::ReadText(const std::string& path) {
    return ReadWhole<std::string>(path);
}

bool AssetFiles::Write(const std::string& path, std::span<const std::uint8_t> content) {
    return WriteWhole(path, reinterpret_cast<const char*>(content.data()), content.size());
}

bool AssetFiles::WriteText(const std::string& path, std::string_view content) {
    return WriteWhole(path, content.data(), content.size());
}

std::optional<AssetFiles::Bytes> AssetFiles::ReadPackage(std::string_view filepath, bool clean) {
    return ReadThrough<Bytes>(filepath, clean);
}

std::optional<std::string> AssetFiles::ReadPackageText(std::string_view filepath, bool clean) {
    return ReadThrough<std::string>(filepath, clean);
}

}  // namespace Korvo
