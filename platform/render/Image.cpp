/*
 * Moves tightly packed RGBA pixels between memory and image files by way of SDL surfaces. Saving
 * and loading both use RGBA32, whose bytes lie in memory as R, G, B, A on any byte order, so At
 * can index them directly. SurfacePtr owns the surfaces, so the paths that throw free them too.
 */
#include "platform/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

Rgba8 Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("pixel outside the image");
    // Widened before multiplying, so a large image does not overflow int. At width 10, pixel (3,
    // 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

void Image::SavePng(const std::string& path) const {
    if (width <= 0 || height <= 0)
        throw std::runtime_error("cannot write an empty image to " + path);
    // The surface borrows the pixels instead of copying them, so `rgba` must stay unchanged until
    // it is freed.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                          height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write PNG " + path + ": " + SDL_GetError());
}

Image Image::Load(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded)
        throw std::runtime_error("cannot read image " + path + ": " + IMG_GetError());
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted)
        throw std::runtime_error("cannot convert image " + path + ": " + SDL_GetError());
    Image image;
    image.width = converted->w;
    image.height = converted->h;
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4u);
    // Copied row by row because a surface's pitch may include padding, which `rgba` does not have.
    for (int row = 0; row < image.height; ++row)
        std::memcpy(
            image.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) * 4u,
            static_cast<const std::uint8_t*>(converted->pixels) +
                static_cast<std::ptrdiff_t>(row) * converted->pitch,
            static_cast<std::size_t>(image.width) * 4u);
    return image;
}

}  // namespace Engine
