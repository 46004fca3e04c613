/*
 * Keeps the on/off state of toggles and holds groups to one active member through the shared list
 * in UIState, which OnEnable and OnDisable maintain. A tap runs from OnClick to SetValue, which
 * refuses to switch off a grouped toggle unless none is allowed, and then to Set, which does the
 * switching and runs the change list.
 */
#include "platform/widgets/controls/UIToggle.h"

#include <algorithm>

#include "platform/widgets/core/UIState.h"
#include "platform/widgets/core/UIWidget.h"

namespace Engine {

ENGINE_COMPONENT(UIToggle);

namespace {

UIToggle* changing = nullptr;

}  // namespace

UIToggle* UIToggle::current() {
    return changing;
}

UIToggle* UIToggle::GetActiveToggle(int group) {
    for (UIToggle* toggle : UIState::Get().toggles)
        if (toggle->group == group && toggle->value())
            return toggle;
    return nullptr;
}

void UIToggle::Awake() {
    isActive = startsActive;
}

void UIToggle::Start() {
    started = true;
    Show(isActive);
}

void UIToggle::OnEnable() {
    auto& toggles = UIState::Get().toggles;
    if (std::find(toggles.begin(), toggles.end(), this) == toggles.end())
        toggles.push_back(this);
}

void UIToggle::OnDisable() {
    std::erase(UIState::Get().toggles, this);
}

void UIToggle::Show(bool state) {
    if (UIWidget* mark = activeSprite.Get())
        mark->SetAlpha(state ? 1.0f : 0.0f);
}

void UIToggle::SetValue(bool state) {
    if (!started) {
        // Awake copies startsActive over isActive, so a value set before Awake would be lost if
        // only isActive were written.
        startsActive = state;
        isActive = state;
        Show(state);
        return;
    }
    if (group == 0 || state || optionCanBeNone)
        Set(state);
}

void UIToggle::Set(bool state, bool notify) {
    if (!started) {
        isActive = state;
        startsActive = state;
        Show(state);
        return;
    }
    if (isActive == state)
        return;
    if (group != 0 && state) {
        // Copy: switching the others off runs their change lists.
        const std::vector<UIToggle*> others = UIState::Get().toggles;
        // The nested call passes false and so skips this branch. The others' change lists run
        // while this toggle is still off.
        for (UIToggle* other : others)
            if (other != this && other->group == group && other->isActive)
                other->Set(false, notify);
    }
    isActive = state;
    Show(state);
    if (notify) {
        // Saved and restored because a change list may set another toggle, which nests this block.
        UIToggle* previous = changing;
        changing = this;
        onChange.Execute();
        changing = previous;
    }
}

void UIToggle::OnClick() {
    if (IsActiveAndEnabled())
        SetValue(!isActive);
}

}  // namespace Engine
