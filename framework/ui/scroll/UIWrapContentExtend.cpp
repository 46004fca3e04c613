/*
 * Runs the base wrap pass, then sets restrictWithinPanel, so the flag is on whatever that pass
 * left there.
 */
#include "framework/ui/scroll/UIWrapContentExtend.h"

#include "platform/widgets/scroll/UIScrollView.h"

namespace Korvo {

ENGINE_COMPONENT(UIWrapContentExtend);

void UIWrapContentExtend::WrapContent() {
    Engine::UIWrapContent::WrapContent();
    if (Engine::UIScrollView* view = scrollView())
        view->restrictWithinPanel = true;
}

}  // namespace Korvo
