/*
 * Keeps a field's text and shows it, or the default text, on a label. Typed text goes through
 * SetValue, which limits, stores and shows it before onChange runs, so delegates read the new
 * value.
 */
#include "platform/widgets/controls/UIInput.h"

#include "platform/widgets/text/UILabel.h"

namespace Engine {

ENGINE_COMPONENT(UIInput);

namespace {

UIInput* active = nullptr;

/// Cuts UTF-8 text to at most `limit` code points.
std::string Limit(std::string text, int limit) {
    if (limit <= 0)
        return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are not counted, so no character is split: "aéb" with limit 2 is cut
        // at byte 3, leaving "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u && count++ == limit)
            return text.substr(0, i);
    }
    return text;
}

}  // namespace

UIInput* UIInput::current() {
    return active;
}

void UIInput::Refresh() {
    if (UILabel* shown = label.Get())
        shown->SetText(mValue.empty() ? mDefaultText : mValue);
}

void UIInput::SetValue(std::string text) {
    text = Limit(std::move(text), characterLimit);
    // Compared after the cut, so typing into a full field runs no onChange.
    if (text == mValue)
        return;
    mValue = std::move(text);
    Refresh();
    UIInput* previous = active;
    active = this;
    onChange.Execute();
    active = previous;
}

void UIInput::SetDefaultText(std::string text) {
    mDefaultText = std::move(text);
    Refresh();
}

void UIInput::Start() {
    Refresh();
}

void UIInput::OnInput(const std::string& text) {
    SetValue(mValue + text);
}

void UIInput::OnSubmit() {
    UIInput* previous = active;
    active = this;
    onSubmit.Execute();
    active = previous;
}

}  // namespace Engine
