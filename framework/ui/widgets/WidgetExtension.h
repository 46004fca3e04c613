#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/foundation/ComponentLookups.h"
#include "framework/foundation/EntityExtension.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {
class Texture;
class UIButtonColor;
class UILabel;
class UIRect;
class UISprite;
}  // namespace Engine

namespace Korvo {

/// Helpers over the widget kit's widgets: changing a sprite by name, copying a sprite's pixels
/// into a texture, showing or hiding a widget, writing one text into several labels, switching
/// a row of widgets and finding or adding a component.
class WidgetExtension {
public:
    /// Switches the entity of each widget by its position i: with the defaults, on for
    /// i <= index; `reversed` on for i > index; `onlyOne` only i == index, and with
    /// `reversed` all but it. A missing widget is an error.
    template <class W>
    static void ToggleItems(const std::vector<Engine::Ref<W>>& items, int index, bool onlyOne = false,
                            bool reversed = false) {
        static_assert(std::is_base_of_v<Engine::UIWidget, W>, "ToggleItems switches widgets");
        for (std::size_t i = 0; i < items.size(); ++i) {
            EntityExtension::ToggleActive(LookupDetail::Element(items[i]).entity(),
                                          LookupDetail::ItemOn(i, index, onlyOne, reversed));
        }
    }

    /// The T of the widget's entity, added to the entity when it has none.
    template <class T>
    static T& GetOrAddComponent(Engine::UIWidget& widget) {
        if (T* found = widget.entity().GetComponent<T>())
            return *found;
        return widget.entity().AddComponent<T>();
    }

    /// Shows the art of that name from the sprite's folder, resized to the art's own size with
    /// `pixelPerfect`; a name the folder lacks leaves the sprite as it was.
    static void ChangeSprite(Engine::UISprite& sprite, const std::string& spriteName,
                             bool pixelPerfect = false);
    /// A new texture with the sprite's pixels; without `useAlpha` fully transparent pixels
    /// become opaque white. Null when the art cannot be read.
    static std::unique_ptr<Engine::Texture> ToTexture(Engine::UISprite& sprite, bool useAlpha = true);

    /// Sets the rect's own flag to the opposite of whether it is active in the hierarchy.
    static void ToggleActive(Engine::UIRect& rect);
    /// Sets the rect's own flag, only when it differs.
    static void ToggleActive(Engine::UIRect& rect, bool active);
    static void ToggleActive(Engine::UIButtonColor& button);
    static void ToggleActive(Engine::UIButtonColor& button, bool active);

    /// Every label of the list, in order, shows the text; missing labels are skipped.
    static void SetText(const std::vector<Engine::Ref<Engine::UILabel>>& labels, const std::string& text);
};

}  // namespace Korvo
