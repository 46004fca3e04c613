/*
 * Packs the key and its argument, has Localization2 resolve them and writes the result to the
 * first of label, sprite or world text found on the entity. OnLocalize and SetText both end in
 * SetValue, which remembers what it showed so that OnLocalize can skip an unchanged result.
 */
#include "framework/ui/localization/UILocalize2.h"

#include "framework/ui/localization/Localization2.h"
#include "platform/render/scene/TextMesh.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIInput.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/visual/UISprite.h"

namespace Korvo {

ENGINE_COMPONENT(UILocalize2);

void UILocalize2::Awake() {
    OnLocalize();
}

void UILocalize2::OnLocalize() {
    // The widget's text is taken as key just while none is set; later it holds a translation.
    if (key.empty()) {
        if (auto* label = GetComponent<Engine::UILabel>())
            key = label->text();
        else if (auto* mesh = GetComponent<Engine::TextMesh>())
            key = mesh->text;
    }
    if (key.empty())
        return;
    if (!key.starts_with('@'))
        key.insert(key.begin(), '@');
    std::string packed = key;
    if (!keyValue.empty())
        packed += "|" + keyValue;
    std::string localized = Localization2::Get(packed);
    if (localized != curValue)
        SetValue(std::move(localized));
}

void UILocalize2::SetText(std::string value) {
    if (key.empty())
        return;
    SetValue(Localization2::Get(key + "|" + value));
    keyValue = std::move(value);
}

void UILocalize2::SetValue(std::string value) {
    if (value.empty())
        return;
    if (auto* label = GetComponent<Engine::UILabel>()) {
        Engine::UIInput* input = entity().GetComponentInParent<Engine::UIInput>(true);
        // An input's own label is set through the input; other labels beneath it are written
        // directly.
        if (input != nullptr && input->label.Get() == label)
            input->SetDefaultText(value);
        else
            label->SetText(value);
    } else if (auto* sprite = GetComponent<Engine::UISprite>()) {
        // Searches from this entity upwards for the button that targets it, whose normal sprite
        // must match the new one.
        for (Engine::Entity* at = &entity(); at != nullptr; at = at->parent()) {
            auto* button = at->GetComponent<Engine::UIButton>();
            if (button != nullptr && &button->target() == &entity()) {
                button->normalSprite = value;
                break;
            }
        }
        sprite->SetSpriteName(value);
        sprite->MakePixelPerfect();
    } else if (auto* mesh = GetComponent<Engine::TextMesh>()) {
        mesh->text = value;
    } else {
        return;
    }
    curValue = std::move(value);
}

}  // namespace Korvo
