/*
 * Turns each value into a sprite name and touches the widget only when that name differs from the
 * last one.
 */
#include "framework/ui/bindings/BindUISprite.h"

#include "framework/foundation/Formatter.h"
#include "framework/ui/bindings/BindingMath.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/widgets/WidgetExtension.h"

namespace Korvo {

ENGINE_COMPONENT(BindUISprite);

std::string BindUISprite::GetSpriteName(const std::string& id) const {
    if (format.empty())
        return id;
    const std::string pattern = format.starts_with('@') ? Localization2::Get(format) : format;
    // Parsing first gives the pattern a number to pad: "7" with "icon_{0:00}" becomes "icon_07".
    // Without a format isNumeric has no effect, and the id passes unparsed.
    if (isNumeric)
        return Formatter::Format(pattern, {Variant(BindingMath::ParseInteger(id))});
    return Formatter::Format(pattern, {Variant(id)});
}

std::string BindUISprite::GetSpriteName(std::int32_t id) const {
    return GetSpriteName(std::to_string(id));
}

void BindUISprite::OnValueChanged(std::string newValue) {
    std::string name = GetSpriteName(newValue);
    if (name == spriteName)
        return;
    // Remembered even when the sprite reference is empty, so the same name is not tried again
    // later.
    spriteName = std::move(name);
    if (Engine::UISprite* target = sprite.Get())
        WidgetExtension::ChangeSprite(*target, spriteName, pixelPerfect);
}

}  // namespace Korvo
