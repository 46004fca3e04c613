#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Atlas;
class Camera;
class Material;
class FontLibrary;
class Renderer;
class Sprite;
class TextLayouter;

/// The drawing state the whole process shares: the atlas, the fonts, the text layouter,
/// the sprites loaded by name, the sorting layers and the enabled cameras and renderers.
/// It comes to life on first use and goes with the world (`World::Reset`).
class Graphics {
public:
    static Atlas& GetAtlas();
    static FontLibrary& Fonts();
    static TextLayouter& Text();
    /// The material of renderers that name none.
    static const Material& DefaultMaterial();

    /// The sprite at a resource path ("Art/Crates/crate_01", with or without ".svg" or
    /// ".png"), loaded once; null when there is no such file. A file that exists but does
    /// not read throws std::runtime_error naming it.
    static Sprite* LoadSprite(std::string_view path);

    /// The sorting layers from back to front. "Default" is added at the front when the
    /// list lacks it. The value of a layer is its place in the list, Default being 0.
    static void SetSortingLayers(const std::vector<std::string>& names);
    /// The value of a layer; throws std::invalid_argument naming an unknown one.
    static int SortingLayerValue(std::string_view name);

    /// Enabled renderers and cameras, in the order they were enabled; renderers and
    /// cameras keep them up to date.
    static const std::vector<Renderer*>& Renderers();
    static const std::vector<Camera*>& Cameras();
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void Add(Camera& camera);
    static void Remove(Camera& camera);
};

}  // namespace Engine
