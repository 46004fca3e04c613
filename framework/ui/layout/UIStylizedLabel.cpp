/*
 * Forwards the wake and init steps unchanged to the kit label's own.
 */
#include "framework/ui/layout/UIStylizedLabel.h"

namespace Korvo {

ENGINE_COMPONENT(UIStylizedLabel);

void UIStylizedLabel::Awake() {
    Engine::UILabel::Awake();
}

void UIStylizedLabel::OnInit() {
    Engine::UILabel::OnInit();
}

}  // namespace Korvo
