#pragma once

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// The root panel of the title scene, the game's front menu: play (continue the saved board,
/// offer stage selection once the first skip goal has been cleared, or start a new game),
/// options, the no-ads product, the leaderboard, the chef shop and the chef book. Every button
/// reports "TITLE_ACTION" before it acts. `btnNoAds` and `btnLeaderboard` may be left out.
class PanelTitle : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelTitle>& fields) {
        PanelBase::Describe(fields);
        fields.Add("btnPlay", &PanelTitle::btnPlay);
        fields.Add("btnOption", &PanelTitle::btnOption);
        fields.Add("btnLeaderboard", &PanelTitle::btnLeaderboard);
        fields.Add("btnNoAds", &PanelTitle::btnNoAds);
        fields.Add("btnChef", &PanelTitle::btnChef);
        fields.Add("btnBook", &PanelTitle::btnBook);
        fields.Add("crosspromotion", &PanelTitle::crosspromotion);
    }

    Engine::Ref<Engine::UIButton> btnPlay;
    Engine::Ref<Engine::UIButton> btnOption;
    Engine::Ref<Engine::UIButton> btnLeaderboard;
    Engine::Ref<Engine::UIButton> btnNoAds;
    Engine::Ref<Engine::UIButton> btnChef;
    Engine::Ref<Engine::UIButton> btnBook;
    /// The cross-promotion widget; the title of this edition does not start it.
    Engine::Ref<Engine::Entity> crosspromotion;

    void OnClick_Play();
    void OnClick_Option();
    void OnClick_NoAds();
    void OnClick_Leaderboard();
    void OnClick_Chef();
    void OnClick_Book();

protected:
    void OnAwake() override;
    void OnStart() override;
};

/// The waiting panel "social_login" shown while a platform login runs; the back key cannot
/// close it, the handler that pushed it removes it.
class PanelSocialLogin : public PanelBase {
public:
    static void Describe(Engine::Fields<PanelSocialLogin>& fields) { PanelBase::Describe(fields); }

    void GoBack() override {}
};

}  // namespace Tallyplunk
