/*
 * Chains tweeners through their finish events. `Awake` hooks `OnTweenFinished` onto the entries
 * and switches them off, `OnEnable` starts the first, and each finish moves `currentTweenIndex` on
 * and enables the next entry.
 */
#include "framework/ui/tweens/TweenSequence.h"

namespace Korvo {

ENGINE_COMPONENT(TweenSequence);

TweenSequence& TweenSequence::Begin(Engine::Entity& target, float duration) {
    auto& tween = UITweener::Begin<TweenSequence>(target, duration);
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

void TweenSequence::Awake() {
    for (const auto& entry : tweeners) {
        if (Engine::UITweener* tweener = entry.Get()) {
            tweener->onFinished.Add(Engine::EventDelegate::Bind(this, &TweenSequence::OnTweenFinished));
            // Keeps the entry from playing until its turn comes.
            tweener->SetEnabled(false);
        }
    }
}

void TweenSequence::OnEnable() {
    if (!tweeners.empty())
        if (Engine::UITweener* first = tweeners.front().Get())
            first->SetEnabled(true);
}

void TweenSequence::OnDisable() {
    for (const auto& entry : tweeners)
        if (Engine::UITweener* tweener = entry.Get())
            tweener->SetEnabled(false);
}

void TweenSequence::OnTweenFinished() {
    ++currentTweenIndex;
    // With three entries, the third finish raises the index to 3, the list's size, and ends the
    // chain.
    if (currentTweenIndex >= static_cast<int>(tweeners.size())) {
        onFinished.Execute();
        SetEnabled(false);
        return;
    }
    if (Engine::UITweener* next = tweeners[static_cast<std::size_t>(currentTweenIndex)].Get())
        next->SetEnabled(true);
}

}  // namespace Korvo
