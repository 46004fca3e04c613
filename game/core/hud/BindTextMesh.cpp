/*
 * Puts context values and dictionary texts on text meshes in the world. A bound value is stored
 * before it is shown, so that a language change can send it through the same formatting again,
 * while a fixed key is simply looked up anew.
 */
#include "game/core/hud/BindTextMesh.h"

#include <charconv>
#include <cstdint>

#include "framework/foundation/Formatter.h"
#include "framework/ui/localization/Localization2.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

ENGINE_COMPONENT(BindTextMesh);
ENGINE_COMPONENT(LocalizeTextMesh);

namespace {

// The value as a number when the whole text is one decimal integer, else the text itself.
Korvo::Variant AsArgument(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end: "12" becomes a number, while "12a", "+5" or a number too large
    // for 64 bits stays text.
    auto [stop, error] = std::from_chars(text.data(), end, number);
    if (!text.empty() && error == std::errc() && stop == end)
        return Korvo::Variant(number);
    return Korvo::Variant(text);
}

}  // namespace

Engine::TextMesh* BindTextMesh::Target() {
    if (Engine::TextMesh* set = target.Get())
        return set;
    return GetComponent<Engine::TextMesh>();
}

void BindTextMesh::OnValueChanged(std::string newValue) {
    value = std::move(newValue);
    applied = true;
    Engine::TextMesh* text = Target();
    if (text == nullptr)
        return;
    if (format.empty()) {
        text->text = value;
        return;
    }
    const std::string pattern = format.starts_with('@') ? Korvo::Localization2::Get(format) : format;
    text->text = Korvo::Formatter::Format(pattern, {AsArgument(value)});
}

void BindTextMesh::OnLocalize() {
    // Until a first value has arrived, the text is left as it is.
    if (applied)
        OnValueChanged(value);
}

void LocalizeTextMesh::OnLocalize() {
    if (key.empty())
        return;
    // The keys "play" and "@play" find the same entry.
    if (Engine::TextMesh* text = GetComponent<Engine::TextMesh>())
        text->text = Korvo::Localization2::Get(key.starts_with('@') ? key : "@" + key);
}

}  // namespace Tallyplunk
