#include "framework/ui/localization/LanguageSelector.h"

namespace Korvo {

ENGINE_COMPONENT(LanguageSelector);

void LanguageSelector::Init(std::function<void(const std::string&)> callback) {
    onClick = std::move(callback);
    if (Engine::UIButton* button = btn.Get())
        button->onClick.Add(this, &LanguageSelector::OnClick_Language);
}

void LanguageSelector::OnClick_Language() {
    // A copy: the callback may re-initialise the selector.
    auto call = onClick;
    if (call)
        call(language);
}

}  // namespace Korvo
