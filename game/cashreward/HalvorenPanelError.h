#pragma once

#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// A cash-reward panel whose whole content is its template's text and a close button; the
/// error and instruction panels are this under their own names.
class HalvorenPanelNotice : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &HalvorenPanelNotice::btnClose);
        fields.Method("OnClick_Close", &HalvorenPanelNotice::OnClick_Close);
    }

    Engine::Ref<Engine::UIButton> btnClose;

    void OnAwake() override;
    /// Closes, animated; no result is written.
    void OnClick_Close();
};

/// "halvoren_error": the cash-reward service cannot be reached now.
class HalvorenPanelError : public HalvorenPanelNotice {
public:
    static void Describe(Engine::Fields<HalvorenPanelError>& fields) {
        HalvorenPanelNotice::Describe(fields);
    }
};

/// "halvoren_instruction": how the feature works, and that its money is play money.
class HalvorenPanelInstruction : public HalvorenPanelNotice {
public:
    static void Describe(Engine::Fields<HalvorenPanelInstruction>& fields) {
        HalvorenPanelNotice::Describe(fields);
    }
};

}  // namespace Tallyplunk
