/*
 * Collects a frame's triangles into shared vertex and index vectors, with one item per `Add` call
 * that records its range, material, key and clip. Sorting reorders only a list of item numbers, so
 * the items and their geometry stay where they were added. `Submit` walks that list, copies each
 * run of compatible items into the batch vectors and hands it to `PixelEffects`; commands
 * interrupt the runs. `ContentHash` and `CountBatches` walk the same order without drawing.
 */
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/render/PixelEffects.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Texture.h"

namespace Engine {

namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

// Each byte is mixed in before the multiplication, so the same bytes in another order give another
// hash.
void HashBytes(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= kFnvPrime;
    }
}

// Takes the object's raw bytes, so `T` must be a plain value without padding; otherwise equal
// values could hash differently.
template <class T>
void HashValue(std::uint64_t& hash, const T& value) {
    HashBytes(hash, &value, sizeof(value));
}

}  // namespace

// Defined here and not in the header, where `Texture` is incomplete: destroying the `unique_ptr`
// that holds it needs the full type.
DrawList::DrawList() = default;
DrawList::~DrawList() = default;
DrawList::DrawList(DrawList&&) noexcept = default;
DrawList& DrawList::operator=(DrawList&&) noexcept = default;

// `white` is kept, so rectangles use the same texture address from frame to frame. An empty list
// counts as sorted.
void DrawList::Clear() {
    items.clear();
    sorted.clear();
    vertices.clear();
    indices.clear();
    commands.clear();
    isSorted = true;
}

// Records where the item's vertices and indices will begin, so the caller must append them before
// the next item starts. The counts stay 0 until the caller fills them in. The returned sequence is
// also the item's position in `items`.
std::uint32_t DrawList::BeginItem(Texture* texture, const DrawMaterial& material, const SortKey& key,
                                  const RectI* clip) {
    Item item{};
    item.texture = texture;
    item.material = material;
    item.key = key;
    item.clipped = clip != nullptr;
    if (clip != nullptr)
        item.clip = *clip;
    item.sequence = static_cast<std::uint32_t>(items.size());
    item.firstVertex = static_cast<std::uint32_t>(vertices.size());
    item.firstIndex = static_cast<std::uint32_t>(indices.size());
    item.command = -1;
    items.push_back(item);
    sorted.push_back(item.sequence);
    isSorted = false;
    return item.sequence;
}

void DrawList::Add(Texture* texture, const DrawMaterial& material, const SortKey& key,
                   std::span<const Vertex> added, std::span<const int> addedIndices, const RectI* clip) {
    if (added.empty() || addedIndices.empty())
        return;
    Item& item = items[BeginItem(texture, material, key, clip)];
    const Rgba8 tint = ToRgba8(material.tint);
    // Compared after conversion, so a tint that rounds to white is skipped too: 0.999 gives
    // 254.745, which becomes 255.
    const bool tinted = tint != Rgba8{};
    for (Vertex vertex : added) {
        if (tinted)
            vertex.colour = Modulate(vertex.colour, tint);
        vertices.push_back(vertex);
    }
    // An index outside the item's own vertices becomes 0, so it cannot reach another item's
    // geometry: with 4 vertices, both -1 and 7 turn into 0.
    for (int index : addedIndices)
        indices.push_back(index >= 0 && static_cast<std::size_t>(index) < added.size() ? index : 0);
    item.vertexCount = static_cast<std::uint32_t>(added.size());
    item.indexCount = static_cast<std::uint32_t>(addedIndices.size());
}

void DrawList::AddQuads(Texture* texture, const DrawMaterial& material, const SortKey& key,
                        std::span<const Quad> quads, const RectI* clip) {
    if (quads.empty())
        return;
    Item& item = items[BeginItem(texture, material, key, clip)];
    // Most items are untinted; white converts to white.
    const Rgba8 tint = material.tint == Color::White() ? Rgba8{} : ToRgba8(material.tint);
    const bool tinted = tint != Rgba8{};
    // Whole corners and index runs are appended at a time, each with one check of room.
    const std::size_t firstVertex = vertices.size();
    // Indices count from the item's first vertex, not from the start of `vertices`: the second
    // quad gets 4, 5, 6, 4, 6, 7 wherever the item lies. `Submit` adds the offset.
    int base = 0;
    for (const Quad& quad : quads) {
        vertices.insert(vertices.end(), std::begin(quad.corners), std::end(quad.corners));
        const int run[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        indices.insert(indices.end(), std::begin(run), std::end(run));
        base += 4;
    }
    if (tinted)
        for (std::size_t i = firstVertex; i < vertices.size(); ++i)
            vertices[i].colour = Modulate(vertices[i].colour, tint);
    item.vertexCount = static_cast<std::uint32_t>(quads.size() * 4u);
    item.indexCount = static_cast<std::uint32_t>(quads.size() * 6u);
}

void DrawList::AddRect(const RectF& rect, const Color& colour, BlendMode blend, const SortKey& key,
                       const RectI* clip) {
    // Made on first use and then shared by all rectangles of this list. Items hold only its raw
    // pointer, which stays valid when the list is moved.
    if (!white) {
        white = std::make_unique<Texture>(1, 1, "white");
        SDL_Surface* pixels = white->Surface();
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
        white->Invalidate({0, 0, 1, 1});
    }
    DrawMaterial material;
    material.blend = blend;
    // The colour goes into the corners and not into the material, so rectangles of different
    // colours with the same blend still have equal materials.
    AddQuad(white.get(), material, key, Quad::Axis(rect, {0, 0, 1, 1}, ToRgba8(colour)), clip);
}

// The item has no texture or vertices; a `command` of 0 or more is what marks it, and triangle
// items carry -1. The function runs from inside `commands`, so it must not add to this list or
// clear it.
void DrawList::AddCommand(const SortKey& key, std::function<void(RenderDevice&)> command) {
    Item& item = items[BeginItem(nullptr, DrawMaterial{}, key, nullptr)];
    item.command = static_cast<std::int32_t>(commands.size());
    commands.push_back(std::move(command));
}

// Keys are untouched, so the order stays valid and no new sort is needed. Items added later keep
// their own materials.
void DrawList::OverrideMaterials(const DrawMaterial& material) {
    for (Item& item : items) {
        item.material.blend = material.blend;
        item.material.effect = material.effect;
        item.material.effectColour = material.effectColour;
        item.material.effectAmount = material.effectAmount;
    }
}

void DrawList::Sort() {
    if (isSorted)
        return;
    // The sequence number makes the order total, so an unstable sort (which needs no
    // scratch memory) gives the stable result.
    std::sort(sorted.begin(), sorted.end(), [this](std::uint32_t a, std::uint32_t b) {
        // The entries of `sorted` are positions in `items`. Three items whose keys differ only in
        // orders 5, 3, 5 sort to 1, 0, 2.
        const Item& x = items[a];
        const Item& y = items[b];
        if (x.key != y.key)
            return x.key < y.key;
        return x.sequence < y.sequence;
    });
    isSorted = true;
}

// A command matches nothing, not even itself, so it also splits otherwise equal neighbours.
// `Submit` has to handle commands before its inner loop, which would otherwise take no item and
// never advance.
bool DrawList::SameBatch(const Item& a, const Item& b) const {
    if (a.command >= 0 || b.command >= 0)
        return false;
    if (a.texture != b.texture || !a.material.BatchesWith(b.material) || a.clipped != b.clipped)
        return false;
    // The rectangle of an unclipped item has no meaning and is not compared.
    return !a.clipped || a.clip == b.clip;
}

// Sort keys and tints are not hashed themselves: keys count through the order they produce and
// tints through the vertex colours. New keys that lead to the same order therefore leave the hash
// unchanged.
std::uint64_t DrawList::ContentHash() {
    Sort();
    std::uint64_t hash = kFnvOffset;
    for (std::uint32_t at : sorted) {
        const Item& item = items[at];
        if (item.command >= 0) {
            // The counter grows with each command hashed in the process, so even the same list
            // hashed twice gives two different values.
            static std::uint64_t serial = 0;
            HashValue(hash, ++serial);
            continue;
        }
        // The texture counts by identity: its address, not what it points to.
        HashValue(hash, reinterpret_cast<std::uintptr_t>(item.texture));
        // The version tells apart two states of a texture that changed while keeping its address.
        HashValue(hash, item.texture != nullptr ? item.texture->Version() : 0u);
        HashValue(hash, item.material.blend);
        HashValue(hash, item.material.effect);
        HashValue(hash, item.material.effectColour);
        HashValue(hash, item.material.effectAmount);
        HashValue(hash, item.clipped);
        if (item.clipped)
            HashValue(hash, item.clip);
        HashBytes(hash, vertices.data() + item.firstVertex, item.vertexCount * sizeof(Vertex));
        HashBytes(hash, indices.data() + item.firstIndex, item.indexCount * sizeof(int));
    }
    return hash;
}

int DrawList::CountBatches() {
    Sort();
    int batches = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // A command makes its own draw calls, which are not known beforehand.
        if (items[sorted[i]].command >= 0)
            continue;
        // An effect may need several draw calls for a batch, so the count grows by that number and
        // not by one.
        if (i == 0 || !SameBatch(items[sorted[i - 1]], items[sorted[i]]))
            batches += PixelEffects::DrawsPerItem(items[sorted[i]].material.effect);
    }
    return batches;
}

int DrawList::Submit(RenderDevice& device) {
    Sort();
    const int before = device.DrawCallsThisFrame();
    std::size_t i = 0;
    // Tracks whether a clip set here is still on the device. It starts false, so unclipped batches
    // at the beginning make no `SetClip` call and rely on the device arriving without one.
    bool clipSet = false;
    while (i < sorted.size()) {
        const Item& first = items[sorted[i]];
        if (first.command >= 0) {
            // The clip of the batch before must not cut what the command draws.
            if (clipSet) {
                device.SetClip(nullptr);
                clipSet = false;
            }
            Texture* target = device.Target();
            commands[static_cast<std::size_t>(first.command)](device);
            // With the target restored and the clip cleared, the device again matches `clipSet`,
            // which is false here.
            device.SetTarget(target);
            device.SetClip(nullptr);
            ++i;
            continue;
        }
        batchVertices.clear();
        batchIndices.clear();
        std::size_t j = i;
        for (; j < sorted.size() && SameBatch(first, items[sorted[j]]); ++j) {
            const Item& item = items[sorted[j]];
            const int base = static_cast<int>(batchVertices.size());
            // Corners land on whole pixels, so that neighbours (the nine parts of a sliced
            // sprite, tiles) share their edges exactly and no seam opens between them.
            for (std::uint32_t k = 0; k < item.vertexCount; ++k) {
                // A copy is rounded, so the stored vertices keep their fractions, and
                // `ContentHash` can differ for a shift too small to move a pixel. Under the
                // default rounding mode halves go to even: 10.5 becomes 10 and 11.5 becomes 12.
                Vertex vertex = vertices[item.firstVertex + k];
                vertex.x = std::nearbyint(vertex.x);
                vertex.y = std::nearbyint(vertex.y);
                batchVertices.push_back(vertex);
            }
            // Moves the item's own indices to its place in the batch: after an item of 4 vertices,
            // index 2 becomes 6.
            for (std::uint32_t k = 0; k < item.indexCount; ++k)
                batchIndices.push_back(base + indices[item.firstIndex + k]);
        }
        // An unclipped batch after a clipped one also needs the call, to take the old rectangle
        // off.
        if (first.clipped || clipSet) {
            device.SetClip(first.clipped ? &first.clip : nullptr);
            clipSet = first.clipped;
        }
        PixelEffects::Draw(device, first.texture, first.material, batchVertices, batchIndices);
        i = j;
    }
    if (clipSet)
        device.SetClip(nullptr);
    // A difference of the device's counter, so draw calls made by commands are included, which
    // `CountBatches` leaves out.
    return device.DrawCallsThisFrame() - before;
}

}  // namespace Engine
