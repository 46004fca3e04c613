#include "platform/net/CacheFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>

#include "platform/device/Crypto.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"

namespace Engine {
namespace {

/// A name beside `path` that no other writer picks at the same time.
std::filesystem::path TemporaryBeside(const std::filesystem::path& path) {
    std::array<std::uint8_t, 6> random{};
    Crypto::RandomBytes(random);
    std::string suffix = ".tmp-";
    for (std::uint8_t byte : random)
        suffix += "0123456789abcdef"[byte & 15];
    std::filesystem::path temporary = path;
    temporary += suffix;
    return temporary;
}

bool Commit(const std::filesystem::path& temporary, const std::filesystem::path& path) {
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    if (failed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace

bool CacheFile::WriteAtomically(const std::filesystem::path& path, std::span<const char> bytes) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    return Commit(temporary, path);
}

bool CacheFile::WriteTexturePng(const std::filesystem::path& path, const Texture& texture) {
    SDL_Surface* pixels = texture.Surface();
    if (pixels == nullptr)
        return false;
    const std::filesystem::path temporary = TemporaryBeside(path);
    if (IMG_SavePNG(pixels, temporary.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return Commit(temporary, path);
}

std::optional<std::string> CacheFile::EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return std::nullopt;
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr)
        return std::nullopt;
    // The encoder writes through a stream; this one grows a text in memory.
    std::string encoded;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        SDL_FreeSurface(pixels);
        return std::nullopt;
    }
    stream->hidden.unknown.data1 = &encoded;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* out = static_cast<std::string*>(self->hidden.unknown.data1);
        out->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    const bool failed = IMG_SavePNG_RW(pixels, stream, 1) != 0;
    SDL_FreeSurface(pixels);
    if (failed || encoded.empty())
        return std::nullopt;
    return encoded;
}

std::optional<std::string> CacheFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

std::unique_ptr<Texture> CacheFile::ReadTexture(const std::filesystem::path& path) {
    SDL_Surface* image = IMG_Load(path.c_str());
    if (image == nullptr)
        return nullptr;
    std::unique_ptr<Texture> texture;
    try {
        texture = std::make_unique<Texture>(image->w, image->h, path.string());
        texture->Paste(image, 0, 0);
    } catch (const std::exception&) {
        texture.reset();
    }
    SDL_FreeSurface(image);
    return texture;
}

}  // namespace Engine
