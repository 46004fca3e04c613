#pragma once

#include "framework/foundation/DataSetter.h"
#include "platform/widgets/controls/UIToggle.h"

namespace Korvo {

/// Sets a toggle from one flag of the data context (turned round when `reversed`); the
/// toggle raises its own change events when its value changes.
class BindUIToggle : public DataSetter<bool> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<bool>::Describe(fields);
        fields.Add("toggle", &BindUIToggle::toggle);
        fields.Add("reversed", &BindUIToggle::reversed);
    }

    Engine::Ref<Engine::UIToggle> toggle;
    bool reversed = false;

protected:
    using DataSetter<bool>::OnValueChanged;
    void OnValueChanged(bool newValue) override;
};

}  // namespace Korvo
