#pragma once

#include <cstdint>
#include <vector>

#include "game/core/PanelBase.h"
#include "game/core/board/GameEnvironment.h"
#include "platform/async/TaskHandle.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The first-run walk-through "tutorial": a few pages shown one after another while the board
/// shows the matching hint of each page. The board pushes it and calls `Init` with its scene
/// component; the panel writes no result.
///
/// Each page takes "next" (any button of `btnNext`, or the back key) only `delay` seconds
/// after it was shown, so a hurried double tap cannot skip a page. The "next" of the last page
/// stores the tutorial flag "tutorial_show", reports the tutorial's end, hides the board's
/// hints and closes the panel.
class PanelTutorial : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelTutorial>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnNext", &PanelTutorial::btnNext);
        fields.Add("delay", &PanelTutorial::delay);
        fields.Add("widPages", &PanelTutorial::widPages);
        fields.Method("OnClick_Next", &PanelTutorial::OnClick_Next);
    }

    std::vector<Engine::Ref<Engine::UIButton>> btnNext;
    /// Seconds before a page accepts "next".
    float delay = 0.7f;
    std::vector<Engine::Ref<Engine::Entity>> widPages;
    Engine::Ref<GameEnvironment> env;
    std::int32_t pageIndex = 0;
    bool isReady = false;

    /// The board whose hints follow the pages; without one the pages run alone.
    void Init(GameEnvironment* environment);
    void OnClick_Next();

    void GoBack() override { OnClick_Next(); }
    void OnDestroy() override;

protected:
    void OnStart() override;

private:
    void ShowPage();
    void OnReady() { isReady = true; }
    void Finish();

    Engine::TaskHandle readyCall;
};

}  // namespace Tallyplunk
