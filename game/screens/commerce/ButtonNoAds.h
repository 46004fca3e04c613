#pragma once

#include "framework/foundation/BindEntityToggle.h"
#include "platform/widgets/tween/UITweener.h"

namespace Tallyplunk {

/// A no-ads button bound to the no-ads flag. In this edition nothing can be bought through a
/// store, so the button hides itself when it wakes and never looks up its key; a value handed
/// to it only rewinds its tween, and plays it when the button counts as visible and the store
/// can be used. It never changes its entity's active flag itself.
class ButtonNoAds : public Korvo::BindEntityToggle {
public:
    static void Describe(Engine::Fields<ButtonNoAds>& fields) {
        Korvo::BindEntityToggle::Describe(fields);
        fields.Add("uiTween", &ButtonNoAds::uiTween);
    }

    Engine::Ref<Engine::UITweener> uiTween;

    void Awake() override;
    void OnEnable() override;
    using Korvo::BindEntityToggle::OnValueChanged;
    void OnValueChanged(bool newValue) override;
};

}  // namespace Tallyplunk
