#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/text/UILabel.h"

namespace Korvo {

/// A button that stands for one language and reports its code when tapped.
class LanguageSelector : public Engine::Component {
public:
    static void Describe(Engine::Fields<LanguageSelector>& fields) {
        fields.Add("btn", &LanguageSelector::btn);
        fields.Add("lbl", &LanguageSelector::lbl);
        fields.Add("language", &LanguageSelector::language);
        fields.Method("OnClick_Language", &LanguageSelector::OnClick_Language);
    }

    Engine::Ref<Engine::UIButton> btn;
    /// Filled by the scene (the language's own name).
    Engine::Ref<Engine::UILabel> lbl;
    std::string language;

    /// Keeps the callback and adds the click handler to the button's click list.
    void Init(std::function<void(const std::string&)> onClick);
    const std::string& GetLanguage() const { return language; }
    /// Calls the callback with the code.
    void OnClick_Language();

    bool WantsUpdates() const override { return false; }

private:
    std::function<void(const std::string&)> onClick;
};

}  // namespace Korvo
