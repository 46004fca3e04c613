#pragma once

#include "game/core/PanelBase.h"
#include "game/screens/collection/BookItem.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The unit book "book": every block level the player has made, how many of each, and the
/// next level still locked. The back key closes it.
class PanelBook : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelBook>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelBook::btnClose);
        fields.Add("scrollView", &PanelBook::scrollView);
        fields.Method("OnClick_Close", &PanelBook::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<BookList> scrollView;

    void OnClick_Close() { Close(false); }

protected:
    void OnStart() override;
};

}  // namespace Tallyplunk
