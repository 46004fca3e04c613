/*
 * Turns a star tap into an answer: the tap is reported, its clip plays, and the end of the clip
 * decides between the store prompt and a plain close. The chosen number is kept in a field
 * meanwhile, because the clip's callback carries no argument. Each step that closes the panel
 * first checks that it is not already closing.
 */
#include "game/screens/board/PanelReview.h"

#include <fmt/format.h>

#include "framework/services/RateControl.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/GameData.h"
#include "platform/animation/Animation.h"

namespace Tallyplunk {

ENGINE_COMPONENT(PanelReview);

namespace {

using ReviewActions = AnalyticHelper::ReviewActions;

void Wire(const Engine::Ref<Engine::UIButton>& button, PanelReview* panel, void (PanelReview::*method)()) {
    if (Engine::UIButton* target = button.Get())
        target->onClick.Add(panel, method);
}

}  // namespace

void PanelReview::OnAwake() {
    GameData::instance().ResetReviewWaitCount();
}

void PanelReview::OnStart() {
    Wire(btnClose, this, &PanelReview::OnClick_Close);
    Wire(btnStar1, this, &PanelReview::OnClick_Star1);
    Wire(btnStar2, this, &PanelReview::OnClick_Star2);
    Wire(btnStar3, this, &PanelReview::OnClick_Star3);
    Wire(btnStar4, this, &PanelReview::OnClick_Star4);
    Wire(btnStar5, this, &PanelReview::OnClick_Star5);
}

void PanelReview::OnClick_Star(std::int32_t star) {
    // Relies on the five star enumerators having consecutive values in ascending order: 3 stars
    // gives `star1` + 2.
    AnalyticHelper::ReportReviewAction(
        static_cast<ReviewActions>(static_cast<std::int32_t>(ReviewActions::star1) + star - 1));
    OpenReviewOrClose(star);
}

void PanelReview::OpenReviewOrClose(std::int32_t star) {
    // Set before playing, since `Answer` reads it. The clip number is padded to two digits, so 3
    // stars plays "LAni_review_star03".
    chosenStars = star;
    const std::string clip = fmt::format("LAni_review_star{:02}", star);
    Korvo::AnimationEndListener* listener = animStars.Get();
    Engine::Animation* animation = listener != nullptr ? listener->targetAnimation() : nullptr;
    if (animation == nullptr || animation->GetState(clip) == nullptr) {
        Answer();
        return;
    }
    listener->Play(clip, Korvo::AnimationEndListener::Callback::Bind(this, &PanelReview::Answer));
}

void PanelReview::Answer() {
    // A close that came first wins: the stars of a closing prompt count for nothing.
    if (willDispose())
        return;
    // With the default limits 2 and 4, ratings of 4 and 5 go to the store, 1 and 2 end the asking,
    // and 3 just closes, so the prompt can return.
    if (chosenStars >= starsForOpenReview) {
        OnClick_Yes();
        return;
    }
    if (chosenStars <= starsForIgnoire)
        GameData::instance().SetConfirmedReview();
    AnalyticHelper::ReportReviewAction(ReviewActions::close);
    Close(false);
}

void PanelReview::OnClick_Yes() {
    // Needs its own check because it is also registered as a method and can be reached without
    // `Answer`.
    if (willDispose())
        return;
    AnalyticHelper::ReportReviewAction(ReviewActions::yes);
    GameData::instance().SetConfirmedReview();
    Korvo::RateControl::instance().ShowPrompt();
    Close(false);
}

void PanelReview::OnClick_Close() {
    // Leaves the review unconfirmed, unlike a low rating, so the game may ask again.
    if (willDispose())
        return;
    AnalyticHelper::ReportReviewAction(ReviewActions::close);
    Close(false);
}

}  // namespace Tallyplunk
