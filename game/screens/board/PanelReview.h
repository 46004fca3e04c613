#pragma once

#include <cstdint>

#include "framework/ui/animation/AnimationEndListener.h"
#include "game/core/PanelBase.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The rating prompt: the player gives one to five stars. High ratings lead to the store's
/// review page and end the asking; low ones end it too; a middling one, or the close button,
/// lets the game ask again later. Opening the prompt restarts its wait count. It writes no
/// result; the back key closes it.
class PanelReview : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelReview>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnClose", &PanelReview::btnClose);
        fields.Add("starsForIgnoire", &PanelReview::starsForIgnoire);
        fields.Add("starsForOpenReview", &PanelReview::starsForOpenReview);
        fields.Add("btnStar1", &PanelReview::btnStar1);
        fields.Add("btnStar2", &PanelReview::btnStar2);
        fields.Add("btnStar3", &PanelReview::btnStar3);
        fields.Add("btnStar4", &PanelReview::btnStar4);
        fields.Add("btnStar5", &PanelReview::btnStar5);
        fields.Add("animStars", &PanelReview::animStars);
        fields.Method("OnClick_Close", &PanelReview::OnClick_Close);
        fields.Method("OnClick_Yes", &PanelReview::OnClick_Yes);
    }

    Engine::Ref<Engine::UIButton> btnClose;
    /// At or below this many stars the prompt is never shown again.
    std::int32_t starsForIgnoire = 2;
    /// At or above this many stars the store's review page opens.
    std::int32_t starsForOpenReview = 4;
    Engine::Ref<Engine::UIButton> btnStar1;
    Engine::Ref<Engine::UIButton> btnStar2;
    Engine::Ref<Engine::UIButton> btnStar3;
    Engine::Ref<Engine::UIButton> btnStar4;
    Engine::Ref<Engine::UIButton> btnStar5;
    /// Plays "LAni_review_star01" … "LAni_review_star05" before the answer is taken; without
    /// the listener or the clip the answer is taken at once.
    Engine::Ref<Korvo::AnimationEndListener> animStars;

    void OnClick_Close();
    void OnClick_Yes();
    void OnClick_Star1() { OnClick_Star(1); }
    void OnClick_Star2() { OnClick_Star(2); }
    void OnClick_Star3() { OnClick_Star(3); }
    void OnClick_Star4() { OnClick_Star(4); }
    void OnClick_Star5() { OnClick_Star(5); }
    /// Plays the clip of that many stars, then answers for them.
    void OpenReviewOrClose(std::int32_t star);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void OnClick_Star(std::int32_t star);
    void Answer();

    std::int32_t chosenStars = 0;
};

}  // namespace Tallyplunk
