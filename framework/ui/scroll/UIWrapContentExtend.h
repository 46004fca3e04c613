#pragma once

#include "platform/widgets/scroll/UIWrapContent.h"

namespace Korvo {

/// The wrap-around content of the recycling scroll lists: after every wrap it keeps its
/// scroll view restricted within the panel, and it tells (`firstTime`) whether its first
/// layout pass is still pending.
class UIWrapContentExtend : public Engine::UIWrapContent {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        Engine::UIWrapContent::Describe(fields);
    }

    void WrapContent() override;
};

}  // namespace Korvo
