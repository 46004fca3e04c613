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
    // The hooks have nothing to follow in the book; they let go of themselves on first use.
    Engine::Ref<BookList> ref(list);
    auto clear = [ref](const BookItem::Data&) {
        if (BookList* alive = ref.Get()) {
            alive->onInitialize = nullptr;
            alive->onFocus = nullptr;
        }
    };
    list->onInitialize = clear;
    list->onFocus = clear;
    list->Init();
}

}  // namespace Tallyplunk
