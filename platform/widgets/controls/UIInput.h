#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

class UILabel;

/// A text field, as far as the game needs one: a `value` shown on its label, or the
/// `defaultText` while the value is empty; typed text (routed to the selected field)
/// is appended up to `characterLimit` (0: none), Enter submits.
class UIInput : public Component, public IUIEventReceiver {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("label", &UIInput::label);
        fields.Add("defaultText", &UIInput::mDefaultText);
        fields.Add("value", &UIInput::mValue);
        fields.Add("characterLimit", &UIInput::characterLimit);
        fields.Add("onChange", &UIInput::onChange);
        fields.Add("onSubmit", &UIInput::onSubmit);
    }

    Ref<UILabel> label;
    int characterLimit = 0;
    EventDelegateList onChange;
    EventDelegateList onSubmit;

    static UIInput* current();

    const std::string& value() const { return mValue; }
    void SetValue(std::string text);
    const std::string& defaultText() const { return mDefaultText; }
    void SetDefaultText(std::string text);

    void Start() override;
    bool WantsUpdates() const override { return false; }
    void OnInput(const std::string& text) override;
    void OnSubmit() override;

private:
    void Refresh();

    std::string mDefaultText;
    std::string mValue;
};

}  // namespace Engine
