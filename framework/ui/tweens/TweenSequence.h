#pragma once

#include <vector>

#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// Plays a list of tweeners one after another while it is enabled, then runs its own finish
/// delegates and switches itself off. Its own clock never runs: its duration plays no part.
/// An empty entry stops the chain there, without the finish delegates. Disabling it disables
/// every entry. Entries that have finished are not rewound by a second enabling.
class TweenSequence : public Engine::UITweener {
public:
    static void Describe(Engine::Fields<TweenSequence>& fields) {
        UITweener::Describe(fields);
        fields.Add("tweeners", &TweenSequence::tweeners);
        fields.Method("OnTweenFinished", &TweenSequence::OnTweenFinished);
    }

    std::vector<Engine::Ref<Engine::UITweener>> tweeners;
    int currentTweenIndex = 0;

    static TweenSequence& Begin(Engine::Entity& target, float duration);

    /// The step handler that every entry's finish list calls.
    void OnTweenFinished();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}
    void Update() override {}

protected:
    void OnUpdate(float /*factor*/, bool /*isFinished*/) override {}
};

}  // namespace Korvo
