#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/DrawMaterial.h"
#include "platform/render/Geometry.h"

namespace Engine {

class RenderDevice;
class Texture;

/// Where an item stands in the frame's one sort. Fields compare in declaration order;
/// items with equal keys keep the order in which they were added.
///
/// `groupOrder` is the order in layer of the item's sorting group, or the item's own
/// order when it is in none; `group` keeps one group's items together against another
/// group of the same order; `order` is then the order inside the group.
struct SortKey {
    std::int32_t camera = 0;
    std::int32_t layer = 0;
    std::int32_t groupOrder = 0;
    std::uint32_t group = 0;
    std::int32_t order = 0;
    std::int32_t queue = 3000;

    friend constexpr auto operator<=>(const SortKey&, const SortKey&) =
        default;  // NOLINT(modernize-use-nullptr): the defaulted comparison holds no pointer
};

/// What one frame draws: textured triangles with a sort key, a material and an optional
/// clip rectangle, from world sprites and the widget kit alike. `Submit` sorts them
/// (stably), merges neighbours that share texture, material and clip into one draw call
/// each, and draws. The vectors are kept between frames, so a steady frame allocates
/// nothing.
class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(DrawList&&) noexcept;
    DrawList& operator=(DrawList&&) noexcept;

    /// Forgets the items; keeps the memory.
    void Clear();

    /// Adds indexed triangles; indices count from the first of `vertices`. The material's
    /// tint is multiplied into the vertex colours. `clip` is in output pixels; null draws
    /// unclipped.
    void Add(Texture* texture, const DrawMaterial& material, const SortKey& key,
             std::span<const Vertex> vertices, std::span<const int> indices, const RectI* clip = nullptr);
    /// Adds quads (two triangles each) as one item: a text mesh, a sliced sprite.
    void AddQuads(Texture* texture, const DrawMaterial& material, const SortKey& key,
                  std::span<const Quad> quads, const RectI* clip = nullptr);
    void AddQuad(Texture* texture, const DrawMaterial& material, const SortKey& key, const Quad& quad,
                 const RectI* clip = nullptr) {
        AddQuads(texture, material, key, std::span<const Quad>(&quad, 1), clip);
    }
    /// A plain rectangle of `colour` (a camera's clear, a dimming backdrop). It is drawn from
    /// a white texel of the list's own, since the software renderer blends untextured
    /// triangles wrongly.
    void AddRect(const RectF& rect, const Color& colour, BlendMode blend, const SortKey& key,
                 const RectI* clip = nullptr);

    /// Work to run on the device at this place of the sort, between draw calls (a camera's
    /// command lists). It may change targets and clips; both are put back afterwards. A list
    /// with commands never hashes as an unchanged frame, since what they draw is unknown.
    void AddCommand(const SortKey& key, std::function<void(RenderDevice&)> command);
    /// Draws every item added so far with `material`'s blend and effect instead of its own;
    /// tints already baked into the vertices stay.
    void OverrideMaterials(const DrawMaterial& material);

    std::size_t ItemCount() const { return items.size(); }
    std::size_t VertexCount() const { return vertices.size(); }

    /// Sorts the items; `Submit` and `ContentHash` call it when needed.
    void Sort();
    /// A hash of what the list would draw, in drawing order: textures (and their
    /// versions), materials, clips and every vertex. Equal hashes mean an unchanged frame.
    std::uint64_t ContentHash();
    /// Draws everything on the device's current target; returns the draw calls made.
    int Submit(RenderDevice& device);
    /// The draw calls `Submit` would make, without drawing (tests, the benchmark).
    int CountBatches();

private:
    struct Item {
        Texture* texture;
        DrawMaterial material;
        SortKey key;
        RectI clip;
        bool clipped;
        std::uint32_t sequence;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        std::int32_t command;
    };

    bool SameBatch(const Item& a, const Item& b) const;
    std::uint32_t BeginItem(Texture* texture, const DrawMaterial& material, const SortKey& key,
                            const RectI* clip);

    std::vector<Item> items;
    std::vector<std::function<void(RenderDevice&)>> commands;
    std::vector<std::uint32_t> sorted;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Vertex> batchVertices;
    std::vector<int> batchIndices;
    bool isSorted = true;
    std::unique_ptr<Texture> white;
};

}  // namespace Engine
