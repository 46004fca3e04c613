#include "game/screens/collection/PanelBook.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelBook);

void PanelBook::OnStart() {
    if (Engine::UIButton* button = btnClose.Get())
        button->onClick.Add(this, &PanelBook::OnClick_Close);
    BookList* list = scrollView.Get();
    if (list == nullptr)
        return;
    list->SetDepth(panelDepth() + 2);
    // Nothing on this screen follows the focused row.
    list->ReleaseHooksOnFirstFocus();
    list->Init();
}

}  // namespace Tallyplunk
