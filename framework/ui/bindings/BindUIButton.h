#pragma once

#include <cstdint>

#include "framework/foundation/DataSetter.h"
#include "platform/widgets/controls/UIButton.h"

namespace Korvo {

/// Drives a button from one flag of the data context (turned round when `reversed`): its
/// enabled state (a disabled button shows its disabled colour and ignores taps), or its
/// entity's active flag.
class BindUIButton : public DataSetter<bool> {
public:
    enum class ControlType : std::int32_t { toggleActive = 0, toggleEnable = 1 };

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<bool>::Describe(fields);
        fields.Add("button", &BindUIButton::button);
        fields.Add("reversed", &BindUIButton::reversed);
        fields.Add("controlType", &BindUIButton::controlType);
    }

    Engine::Ref<Engine::UIButton> button;
    bool reversed = false;
    ControlType controlType = ControlType::toggleEnable;

protected:
    using DataSetter<bool>::OnValueChanged;
    void OnValueChanged(bool newValue) override;
};

}  // namespace Korvo

template <>
struct Engine::EnumNames<Korvo::BindUIButton::ControlType> {
    static const std::vector<std::pair<std::string_view, Korvo::BindUIButton::ControlType>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::BindUIButton::ControlType>> table = {
            {"toggleActive", Korvo::BindUIButton::ControlType::toggleActive},
            {"toggleEnable", Korvo::BindUIButton::ControlType::toggleEnable}};
        return &table;
    }
};
