#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Engine {

class Texture;
struct Image;

/// The files that downloads are kept in. Nothing ever replaces a cache file that exists,
/// so each one is written whole or not at all: into a temporary file beside it, then renamed.
class CacheFile {
public:
    /// False when the file could not be written; nothing is left behind then.
    static bool WriteAtomically(const std::filesystem::path& path, std::span<const char> bytes);
    static bool WriteAtomically(const std::filesystem::path& path, const std::string& text) {
        return WriteAtomically(path, std::span<const char>(text.data(), text.size()));
    }
    /// Writes the texture's pixels as a PNG, atomically; false when that fails.
    static bool WriteTexturePng(const std::filesystem::path& path, const Texture& texture);
    /// The PNG encoding of an image, for uploads; nothing when encoding fails.
    static std::optional<std::string> EncodePng(const Image& image);
    /// The whole file, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// The image in the file, or null when it is missing or does not decode.
    static std::unique_ptr<Texture> ReadTexture(const std::filesystem::path& path);
};

}  // namespace Engine
