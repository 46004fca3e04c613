#pragma once

#include <vector>

#include "framework/foundation/EditorAttributes.h"
#include "platform/scene/Component.h"
#include "platform/widgets/core/UIWidget.h"

namespace Tallyplunk {

/// A placeholder that templates carry for a list of widgets; its two operations can be
/// bound by name and do nothing.
class TmpUIhide : public Engine::Component {
public:
    static void Describe(Engine::Fields<TmpUIhide>& fields) {
        fields.Add("uis", &TmpUIhide::uis);
        fields.Method("TmpHide", &TmpUIhide::TmpHide);
        fields.Method("TmpShow", &TmpUIhide::TmpShow);
    }

    std::vector<Engine::Ref<Engine::UIWidget>> uis;

    void TmpHide() {}
    void TmpShow() {}

    bool WantsUpdates() const override { return false; }
};

/// Marks a pair of float fields as a range limited to [minLimit, maxLimit] for a scene
/// editor; nothing reads it while the game runs.
struct MinMaxRangeAttribute : Korvo::PropertyAttribute {
    MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
    float minLimit;
    float maxLimit;
};

}  // namespace Tallyplunk
