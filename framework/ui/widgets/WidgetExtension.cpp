#include "framework/ui/widgets/WidgetExtension.h"

#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/Resources.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

void WidgetExtension::ChangeSprite(Engine::UISprite& sprite, const std::string& spriteName,
                                   bool pixelPerfect) {
    if (!sprite.HasSprite(spriteName))
        return;
    sprite.SetSpriteName(spriteName);
    if (pixelPerfect)
        sprite.MakePixelPerfect();
}

std::unique_ptr<Engine::Texture> WidgetExtension::ToTexture(Engine::UISprite& sprite, bool useAlpha) {
    // Each piece of art is a file of its own, so the sprite's rectangle is the whole image.
    const std::string path = sprite.atlas + "/" + sprite.spriteName;
    auto file = Engine::Resources::Locate(path, ".png");
    if (!file)
        file = Engine::Resources::Locate(path, ".svg");
    if (!file)
        return nullptr;
    Engine::Image image = Engine::Image::Load(file->string());
    if (!useAlpha) {
        for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
            if (image.rgba[i + 3] == 0) {
                image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = image.rgba[i + 3] = 255;
            }
        }
    }
    return Engine::Texture::FromImage(image, path);
}

void WidgetExtension::ToggleActive(Engine::UIRect& rect) {
    rect.entity().SetActive(!rect.entity().activeInHierarchy());
}

void WidgetExtension::ToggleActive(Engine::UIRect& rect, bool active) {
    EntityExtension::ToggleActive(rect.entity(), active);
}

void WidgetExtension::ToggleActive(Engine::UIButtonColor& button) {
    button.entity().SetActive(!button.entity().activeInHierarchy());
}

void WidgetExtension::ToggleActive(Engine::UIButtonColor& button, bool active) {
    EntityExtension::ToggleActive(button.entity(), active);
}

void WidgetExtension::SetText(const std::vector<Engine::Ref<Engine::UILabel>>& labels,
                              const std::string& text) {
    for (const auto& handle : labels)
        if (Engine::UILabel* label = handle.Get())
            label->SetText(text);
}

}  // namespace Korvo
