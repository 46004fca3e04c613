#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Color.h"

namespace Engine {

/// Pixels read back from the renderer or loaded from a file: rows from the top, four bytes
/// (R, G, B, A) per pixel. Screenshots and tests use it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y); throws std::out_of_range outside the image.
    Rgba8 At(int x, int y) const;

    /// Writes a PNG; throws std::runtime_error with the path when that fails.
    void SavePng(const std::string& path) const;
    /// Reads a PNG (or any format the image library knows); throws when it cannot.
    static Image Load(const std::string& path);
};

}  // namespace Engine
