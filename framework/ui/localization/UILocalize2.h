#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Korvo {

/// Keeps the label, sprite or world text on its own entity localized: fills it when it wakes
/// and again on every language change (the kit calls `OnLocalize` by name on every woken
/// object, inactive ones too). The key may be given without its "@"; it keeps the "@" after
/// the first localization. A label's or world text's own text serves as the key when none
/// is set.
class UILocalize2 : public Engine::Component {
public:
    static void Describe(Engine::Fields<UILocalize2>& fields) {
        fields.Add("key", &UILocalize2::key);
        fields.Add("keyValue", &UILocalize2::keyValue);
        fields.Method("OnLocalize", &UILocalize2::OnLocalize);
        fields.Method("SetText", &UILocalize2::SetText);
        fields.Method("SetValue", &UILocalize2::SetValue);
    }

    /// The dictionary key.
    std::string key;
    /// The argument appended to the key ("@DAY|3"); empty for none.
    std::string keyValue;

    const std::string& text() const { return key; }
    /// Shows the key with `value` as its argument and keeps the argument for later
    /// language changes; nothing with an empty key.
    void SetText(std::string value);
    const std::string& value() const { return curValue; }
    /// Puts a finished text (label, world text) or sprite name (sprite) on its component;
    /// empty does nothing.
    void SetValue(std::string value);
    /// Localizes the widget again.
    void OnLocalize();
    bool IsSet(const std::string& text) const { return curValue == text; }

    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    std::string curValue;
};

}  // namespace Korvo
