/*
 * Turns a language code into a set of fonts and a dictionary language. Init and SetLanguageCode
 * both end in Apply, which falls back twice: to the first table row, then to the first language
 * the dictionary knows. The store keeps the code that was asked for, not the one Apply settled on.
 */
#include "framework/ui/localization/LanguageSettings.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "platform/device/Log.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/text/Localization.h"

namespace Korvo {

ENGINE_ASSET(LanguageSettings);

void LanguageSettings::Init() {
    const std::string stored = GetLanguageCode();
    if (stored.empty())
        SetLanguageCode(DeviceUtil::GetLanguageCode());
    else
        Apply(stored);
}

std::string LanguageSettings::GetLanguageCode() const {
    return EncryptedPrefs::GetString(PF_KEY_LANGUAGE, "");
}

void LanguageSettings::SetLanguageCode(const std::string& language) {
    if (language == GetLanguageCode())
        return;
    EncryptedPrefs::SetString(PF_KEY_LANGUAGE, language);
    Apply(language);
}

void LanguageSettings::Apply(const std::string& language) {
    const LanguageSetting* row = (*this)[language];
    if (row == nullptr && !settings.empty())
        row = &settings.front();
    std::string code = language;
    if (row != nullptr) {
        Redirect(fontHeader.Get(), row->fontHeader);
        Redirect(fontNormal.Get(), row->fontNormal);
        Redirect(fontNumber.Get(), row->fontNumber);
        // From here the row's code counts, so fonts and dictionary agree: an unlisted "fr" with
        // "en" in row 0 looks for "en".
        code = row->language;
    }
    const auto& known = Engine::Localization::knownLanguages();
    bool inPack = false;
    for (const auto& name : known)
        inPack = inPack || name == code;
    if (!inPack) {
        // With no known languages there is nothing to switch to, though the fonts have been
        // redirected by now.
        if (known.empty())
            return;
        code = known.front();
    }
    Engine::Localization::SetLanguage(code);
}

void LanguageSettings::Redirect(Engine::UIFont* reference, const std::string& path) {
    if (reference == nullptr)
        return;
    Engine::UIFont* replacement = path.empty() ? nullptr : Engine::Resources::Load<Engine::UIFont>(path);
    if (replacement == nullptr && !path.empty())
        Engine::Log::Warning("[KORVO::LanguageSettings] Apply:: no font at " + path);
    // Written even when null, which clears the replacement left by the previous language; an empty
    // path does so without a warning.
    reference->replacement = Engine::Ref<Engine::UIFont>(replacement);
}

const LanguageSetting* LanguageSettings::operator[](std::string_view language) const {
    for (const auto& row : settings) {
        if (row.language == language)
            return &row;
    }
    return nullptr;
}

std::vector<std::string> LanguageSettings::GetLanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(settings.size());
    for (const auto& row : settings)
        codes.push_back(row.language);
    return codes;
}

}  // namespace Korvo
