#pragma once

#include <string>

#include "platform/scene/Resources.h"

namespace Engine {

/// A font reference that labels name ("Fonts/Normal"): a font by name, or a replacement
/// font that takes its place. The language settings point the game's reference fonts at
/// the fonts of the current language, and every label that uses them follows at its next
/// frame. An asset file: {"type": "UIFont", "fontName": "Quicksand-Bold"}.
class UIFont final : public Asset {
public:
    static void Describe(Fields<UIFont>& fields) {
        fields.Add("fontName", &UIFont::fontName);
        fields.Add("replacement", &UIFont::replacement);
    }

    std::string fontName = "Quicksand-Bold";
    Ref<UIFont> replacement;

    /// The font drawn: the end of the chain of replacements (a loop stops where it closes).
    const std::string& EffectiveName() const;
};

}  // namespace Engine
