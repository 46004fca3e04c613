#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Resources.h"
#include "platform/widgets/text/UIFont.h"

namespace Korvo {

/// One row of the language table: a language code in the device's form ("en", "ko",
/// "zh-cn"; the dictionary's columns bear the same codes) and the resource paths of the
/// fonts that replace the three reference fonts in that language.
struct LanguageSetting {
    std::string language;
    std::string fontHeader;
    std::string fontNormal;
    std::string fontNumber;

    static void Describe(Engine::Fields<LanguageSetting>& fields) {
        fields.Add("language", &LanguageSetting::language);
        fields.Add("fontHeader", &LanguageSetting::fontHeader);
        fields.Add("fontNormal", &LanguageSetting::fontNormal);
        fields.Add("fontNumber", &LanguageSetting::fontNumber);
    }
};

/// Decides the language of the game's text and the fonts that draw it: keeps the chosen
/// code in the preference store under "_LANGUAGE", points the three reference fonts at the
/// matching row's fonts and switches the kit's dictionary, which makes every localized
/// component refresh itself. A settings asset read from the resource "LanguageSettings".
class LanguageSettings : public SingletonSO<LanguageSettings> {
public:
    static constexpr std::string_view PF_KEY_LANGUAGE = "_LANGUAGE";

    static void Describe(Engine::Fields<LanguageSettings>& fields) {
        fields.Add("fontHeader", &LanguageSettings::fontHeader);
        fields.Add("fontNormal", &LanguageSettings::fontNormal);
        fields.Add("fontNumber", &LanguageSettings::fontNumber);
        fields.Add("settings", &LanguageSettings::settings);
    }

    /// The reference fonts every label uses.
    Engine::Ref<Engine::UIFont> fontHeader;
    Engine::Ref<Engine::UIFont> fontNormal;
    Engine::Ref<Engine::UIFont> fontNumber;
    /// The language table in display order; row 0 is the fallback.
    std::vector<LanguageSetting> settings;

    /// Start-up: applies the stored code, or stores and applies the device's language when
    /// none is stored. A device code equal to the stored one (both empty) applies nothing.
    void Init();
    /// The stored code; "" when none was chosen.
    std::string GetLanguageCode() const;
    /// Stores and applies a new code; the code already stored changes nothing.
    void SetLanguageCode(const std::string& language);
    /// Points the reference fonts at the row of the code (row 0 when no row has it) and
    /// switches the dictionary to that row's code, or to its first language when it lacks
    /// that column. A font path that loads nothing leaves that reference font its own face;
    /// a table without rows changes no font. The change reaches woken components on
    /// inactive objects too.
    void Apply(const std::string& language);
    /// The first row with that code; null when none.
    const LanguageSetting* operator[](std::string_view language) const;
    /// The rows' codes in table order.
    std::vector<std::string> GetLanguageCodes() const;

private:
    static void Redirect(Engine::UIFont* reference, const std::string& path);
};

}  // namespace Korvo
