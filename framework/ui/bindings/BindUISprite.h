#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/DataSetter.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

/// Shows the art named by one key of the data context on a sprite widget: the value
/// itself, or the value through a composite format (a format beginning with "@" is a
/// dictionary key); with `isNumeric` the value is read as an integer first, so digit
/// patterns work ("icon_{0:00}"). A name the atlas lacks leaves the sprite unchanged.
class BindUISprite : public DataSetter<std::string> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<std::string>::Describe(fields);
        fields.Add("sprite", &BindUISprite::sprite);
        fields.Add("isNumeric", &BindUISprite::isNumeric);
        fields.Add("format", &BindUISprite::format);
        fields.Add("pixelPerfect", &BindUISprite::pixelPerfect);
    }

    Engine::Ref<Engine::UISprite> sprite;
    bool isNumeric = true;
    std::string format;
    bool pixelPerfect = false;
    /// The last name applied (also when the atlas lacked it).
    std::string spriteName;

    /// The name for a value; throws when a numeric value is not a decimal integer or the
    /// format does not fit.
    std::string GetSpriteName(const std::string& id) const;
    std::string GetSpriteName(std::int32_t id) const;

protected:
    using DataSetter<std::string>::OnValueChanged;
    void OnValueChanged(std::string newValue) override;
};

}  // namespace Korvo
