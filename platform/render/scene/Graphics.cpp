/*
 * Holds the rendering state that the scene shares: the atlas, fonts, loaded sprites, sorting
 * layers and the lists of enabled renderers and cameras. All of it lives in one State reached
 * through WorldState, and the static functions are thin access to it. Sprites are loaded on first
 * request and found by path afterwards. Two initialisers register colour channels for animation
 * and a sprite loader for resources when the program starts.
 */
#include "platform/render/scene/Graphics.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/animation/ClipBinding.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/ColorField.h"
#include "platform/render/scene/Material.h"
#include "platform/render/scene/Sprite.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/scene/Resources.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

// Lets the sprite table be searched by a string_view, so a lookup of a loaded sprite builds no
// string.
struct NameHash {
    using is_transparent = void;
    // A string and a view with equal text hash alike, so stored keys and searched views agree. The
    // map also needs the transparent std::equal_to<> for such lookups.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// The order of members matters: fonts is built from atlas and text from fonts, and destruction
// runs the other way. The sprite map, renderer list and camera list hold plain pointers and own
// nothing.
struct State {
    Atlas atlas{"", 1024, 8};
    FontLibrary fonts{atlas, Resources::Root().string()};
    TextLayouter text{fonts};
    std::deque<std::unique_ptr<Sprite>> sprites;
    std::unordered_map<std::string, Sprite*, NameHash, std::equal_to<>> spritesByPath;
    std::vector<std::string> layers{"Default"};
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    Material defaultMaterial;
};

State& TheState() {
    return WorldState<State>::Get();
}

std::string_view WithoutExtension(std::string_view path) {
    // At most one extension is removed, and only when something is left: "a.svg.png" becomes
    // "a.svg", and ".svg" stays as it is.
    for (std::string_view extension : {".svg", ".png"})
        if (path.size() > extension.size() && path.substr(path.size() - extension.size()) == extension)
            return path.substr(0, path.size() - extension.size());
    return path;
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // Keeps the order of the remaining items; an item that is not in the list is ignored.
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end())
        list.erase(at);
}

// Clips animate colours channel by channel ("colour" with "a" fades a sprite).
[[maybe_unused]] const bool colourChannels = [] {
    // The returned pointer leads into the colour itself, so writing through it changes that one
    // channel. Null means an unknown channel name.
    CurveChannels::Register(CodecOf<Color>(), [](void* value, std::string_view channel) -> float* {
        auto& colour = *static_cast<Color*>(value);
        if (channel == "r")
            return &colour.r;
        if (channel == "g")
            return &colour.g;
        if (channel == "b")
            return &colour.b;
        if (channel == "a")
            return &colour.a;
        return nullptr;
    });
    return true;
}();

[[maybe_unused]] const bool spriteLoader = [] {
    // A sprite named in data that does not read is a data error, which names the file.
    Resources::RegisterLoader(std::type_index(typeid(Sprite)), [](std::string_view path) -> Object* {
        try {
            // A path with no file gives null here, not an error; only a std::runtime_error becomes
            // a DataError.
            return Graphics::LoadSprite(path);
        } catch (const std::runtime_error& error) {
            throw DataError(error.what());
        }
    });
    return true;
}();

}  // namespace

Atlas& Graphics::GetAtlas() {
    return TheState().atlas;
}
FontLibrary& Graphics::Fonts() {
    return TheState().fonts;
}
TextLayouter& Graphics::Text() {
    return TheState().text;
}
const Material& Graphics::DefaultMaterial() {
    return TheState().defaultMaterial;
}

Sprite* Graphics::LoadSprite(std::string_view path) {
    State& state = TheState();
    // "ui/a", "ui/a.svg" and "ui/a.png" all share one entry, because the extension is dropped
    // before the search.
    if (const auto found = state.spritesByPath.find(WithoutExtension(path));
        found != state.spritesByPath.end())
        return found->second;
    const std::string name(WithoutExtension(path));
    // The .svg file wins whenever both exist, even if the caller wrote .png.
    std::optional<std::filesystem::path> file = Resources::Locate(name, ".svg");
    if (!file)
        file = Resources::Locate(name, ".png");
    if (!file)
        return nullptr;
    const SpriteId id = state.atlas.Find(file->string());
    // The deque owns the sprite through a unique_ptr, so the pointer in the map stays good as more
    // are loaded.
    state.sprites.push_back(std::make_unique<Sprite>(name, id, state.atlas.Info(id)));
    Sprite* sprite = state.sprites.back().get();
    state.spritesByPath.emplace(name, sprite);
    return sprite;
}

void Graphics::SetSortingLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers = names;
    // SortingLayerValue measures from "Default", so the list must contain it; when absent it goes
    // to the front.
    if (std::find(layers.begin(), layers.end(), "Default") == layers.end())
        layers.insert(layers.begin(), "Default");
    TheState().layers = std::move(layers);
}

int Graphics::SortingLayerValue(std::string_view name) {
    const auto& layers = TheState().layers;
    const auto at = std::find(layers.begin(), layers.end(), name);
    if (at == layers.end())
        throw std::invalid_argument("unknown sorting layer \"" + std::string(name) + "\"");
    const auto defaultAt = std::find(layers.begin(), layers.end(), "Default");
    // The value is the distance from "Default": with "Back", "Default", "Front" the results are
    // -1, 0 and 1. Values obtained earlier do not follow a later change of the list.
    return static_cast<int>(at - layers.begin()) - static_cast<int>(defaultAt - layers.begin());
}

// This is the live list, so enabling or disabling a renderer while looping over it can invalidate
// the loop.
const std::vector<Renderer*>& Graphics::Renderers() {
    return TheState().renderers;
}
const std::vector<Camera*>& Graphics::Cameras() {
    return TheState().cameras;
}

void Graphics::Add(Renderer& renderer) {
    auto& list = TheState().renderers;
    // Adding twice keeps one entry, so a single Remove is enough.
    if (std::find(list.begin(), list.end(), &renderer) == list.end())
        list.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    if (State* state = WorldState<State>::Find())
        Erase(state->renderers, &renderer);
}

void Graphics::Add(Camera& camera) {
    auto& list = TheState().cameras;
    if (std::find(list.begin(), list.end(), &camera) == list.end())
        list.push_back(&camera);
}

void Graphics::Remove(Camera& camera) {
    // Find may give null, in which case there is no list to leave and nothing happens.
    if (State* state = WorldState<State>::Find())
        Erase(state->cameras, &camera);
}

}  // namespace Engine
