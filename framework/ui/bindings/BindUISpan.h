#pragma once

#include "framework/foundation/DataSetter.h"
#include "framework/ui/layout/UISpan.h"

namespace Korvo {

/// Applies one flag of the data context (turned round when `reversed`) to a span on every
/// value: true means a banner may be shown and adds its height.
class BindUISpan : public DataSetter<bool> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<bool>::Describe(fields);
        fields.Add("span", &BindUISpan::span);
        fields.Add("reversed", &BindUISpan::reversed);
    }

    Engine::Ref<UISpan> span;
    bool reversed = false;

protected:
    using DataSetter<bool>::OnValueChanged;
    void OnValueChanged(bool newValue) override;
};

}  // namespace Korvo
