/*
 * Keeps one table of named texel functions for the whole program and turns a batch with an effect
 * into one or more plain draws. An id is a table position plus one, which leaves 0 for no effect,
 * so entries must never be removed or reordered. Draw looks up the effect, asks the texture for
 * the variant under that id, rewrites the vertex colours as the mode demands and hands the result
 * to the device. The table has no lock, so Register must not run while another thread uses it.
 */
#include "platform/render/PixelEffects.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace Engine {

namespace {

struct Effect {
    std::string name;
    PixelEffects::TexelFunction function;
    PixelEffects::Mode mode;
};

Rgba8 Grey(Rgba8 texel) {
    // Rec. 601 luma in integer steps, so every build gives the same grey.
    const unsigned luma = (299u * texel.r + 587u * texel.g + 114u * texel.b + 500u) / 1000u;
    // The weights add up to 1000, so the result stays within 0 to 255 and the cast loses nothing.
    // Pure red gives (299 * 255 + 500) / 1000 = 76.
    const auto y = static_cast<std::uint8_t>(luma);
    return {y, y, y, texel.a};
}

// White texels take on the vertex colour they are multiplied by, so one variant serves silhouettes
// of any colour.
Rgba8 White(Rgba8 texel) {
    return {255, 255, 255, texel.a};
}

// Built on first use, so Register also works during static initialisation. The order fixes the
// built-in ids, from 1 for "grey" to 5 for "outline"; the first new name gets 6.
std::vector<Effect>& Table() {
    static std::vector<Effect> table = {
        {"grey", Grey, PixelEffects::Mode::Replace},     {"white", White, PixelEffects::Mode::Silhouette},
        {"tint", White, PixelEffects::Mode::Silhouette}, {"flash", White, PixelEffects::Mode::Overlay},
        {"outline", White, PixelEffects::Mode::Outline},
    };
    return table;
}

// Null covers both 0 and ids past the end of the table. The pointer leads into the vector, so it
// must not be kept across a Register that adds an entry.
const Effect* Lookup(std::uint16_t id) {
    const auto& table = Table();
    if (id == 0 || id > table.size())
        return nullptr;
    return &table[id - 1u];
}

void Recolour(std::vector<Vertex>& vertices, Rgba8 colour, bool replace) {
    for (Vertex& vertex : vertices)
        vertex.colour = replace ? colour : Modulate(vertex.colour, colour);
}

}  // namespace

std::uint16_t PixelEffects::Register(std::string_view name, TexelFunction function, Mode mode) {
    if (function == nullptr)
        throw std::invalid_argument("a pixel effect needs a function");
    auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name == name) {
            // Changed in place, so ids already stored in materials stay valid.
            table[i].function = function;
            table[i].mode = mode;
            return static_cast<std::uint16_t>(i + 1u);
        }
    }
    table.push_back({std::string(name), function, mode});
    return static_cast<std::uint16_t>(table.size());
}

std::optional<std::uint16_t> PixelEffects::Find(std::string_view name) {
    const auto& table = Table();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].name == name)
            return static_cast<std::uint16_t>(i + 1u);
    return std::nullopt;
}

std::uint16_t PixelEffects::Require(std::string_view name) {
    if (const auto id = Find(name))
        return *id;
    throw std::invalid_argument("unknown pixel effect \"" + std::string(name) + "\"");
}

// Keep these counts in step with the draws in Draw: nine for an outline is eight shifted
// silhouettes and the original.
int PixelEffects::DrawsPerItem(std::uint16_t effect) {
    const Effect* found = Lookup(effect);
    if (found == nullptr)
        return 1;
    switch (found->mode) {
        case Mode::Replace:
        case Mode::Silhouette:
            return 1;
        case Mode::Overlay:
            return 2;
        case Mode::Outline:
            return 9;
    }
    return 1;
}

void PixelEffects::Draw(RenderDevice& device, Texture* texture, const DrawMaterial& material,
                        std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    const int vertexCount = static_cast<int>(vertices.size());
    const int indexCount = static_cast<int>(indices.size());
    const Effect* effect = Lookup(material.effect);
    Texture* variant = nullptr;
    // Without a texture the variant stays null, and the modes below draw untextured triangles in
    // the vertex colours.
    if (effect != nullptr && texture != nullptr)
        variant = texture->Variant(material.effect, effect->function);
    if (effect == nullptr || (texture != nullptr && variant == nullptr)) {
        // No effect, or a texture without CPU pixels (a render target): draw it plainly.
        device.DrawTriangles(texture, material.blend, vertices.data(), vertexCount, indices.data(),
                             indexCount);
        return;
    }
    const Rgba8 effectColour = ToRgba8(material.effectColour);
    switch (effect->mode) {
        case Mode::Replace:
            Recolour(vertices, effectColour, false);
            device.DrawTriangles(variant, material.blend, vertices.data(), vertexCount, indices.data(),
                                 indexCount);
            break;
        case Mode::Silhouette:
            // Only the alpha of the vertex colour survives, multiplied by the effect's alpha, so a
            // half faded item gives a half faded silhouette.
            for (Vertex& vertex : vertices)
                vertex.colour = {effectColour.r, effectColour.g, effectColour.b,
                                 Modulate(vertex.colour, effectColour).a};
            device.DrawTriangles(variant, material.blend, vertices.data(), vertexCount, indices.data(),
                                 indexCount);
            break;
        case Mode::Overlay: {
            // The original goes first because the loop below overwrites the vertex colours it
            // needs.
            device.DrawTriangles(texture, material.blend, vertices.data(), vertexCount, indices.data(),
                                 indexCount);
            Color over = material.effectColour;
            // The amount scales the overlay's alpha. With an opaque effect colour, alpha blending
            // and an amount of 0.25, the effect covers about a quarter of the original's colour.
            over.a *= material.effectAmount;
            const Rgba8 overlay = ToRgba8(over);
            for (Vertex& vertex : vertices)
                vertex.colour = {overlay.r, overlay.g, overlay.b, Modulate(vertex.colour, overlay).a};
            device.DrawTriangles(variant, material.blend, vertices.data(), vertexCount, indices.data(),
                                 indexCount);
            break;
        }
        case Mode::Outline: {
            // Static to reuse its capacity between batches, and per thread so that threads do not
            // share it. The copy keeps the unshifted positions and first colours, which each pass
            // and the last draw start from.
            static thread_local std::vector<Vertex> original;
            original.assign(vertices.begin(), vertices.end());
            const float d = material.effectAmount;
            const float shifts[8][2] = {{-d, -d}, {0, -d}, {d, -d}, {-d, 0}, {d, 0}, {-d, d}, {0, d}, {d, d}};
            for (const auto& shift : shifts) {
                for (std::size_t i = 0; i < vertices.size(); ++i) {
                    vertices[i] = original[i];
                    vertices[i].x += shift[0];
                    vertices[i].y += shift[1];
                    vertices[i].colour = {effectColour.r, effectColour.g, effectColour.b,
                                          Modulate(original[i].colour, effectColour).a};
                }
                device.DrawTriangles(variant, material.blend, vertices.data(), vertexCount, indices.data(),
                                     indexCount);
            }
            // Drawn last so that it lies over the silhouettes, which then show as a rim around it.
            device.DrawTriangles(texture, material.blend, original.data(), vertexCount, indices.data(),
                                 indexCount);
            break;
        }
    }
}

}  // namespace Engine
