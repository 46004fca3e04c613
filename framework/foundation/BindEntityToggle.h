#pragma once

#include "framework/foundation/DataSetter.h"
#include "platform/scene/Entity.h"

namespace Korvo {

/// Shows or hides an entity by one flag of the data context: the entity is active exactly
/// when the flag differs from `reversed`. The engine is asked only when the flag changes.
class BindEntityToggle : public DataSetter<bool> {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        DataSetter<bool>::Describe(fields);
        fields.Add("go", &BindEntityToggle::go);
        fields.Add("reversed", &BindEntityToggle::reversed);
    }

    /// The entity to switch.
    Engine::Ref<Engine::Entity> go;
    bool reversed = false;

protected:
    using DataSetter<bool>::OnValueChanged;
    void OnValueChanged(bool newValue) override;
};

}  // namespace Korvo
