#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/controls/UIToggle.h"

namespace Tallyplunk {

/// The settings controls that the option menu and the pause menu share: the sound, music and
/// vibration toggles, the language cycle, the one touch-sensitivity slider, the store,
/// contact, policy and no-ads links, the social buttons and the developer console. Each
/// control but `btnClose` may be left out of a template and is then skipped. Every button
/// reports "OPTION_ACTION" with its name before it acts; toggles and the slider report
/// nothing.
///
/// The toggles take their starting state from the saved settings when the menu wakes and
/// get their change handlers only when it opens, so that showing a setting never changes it.
/// Settings are stored by `GameData` or the language settings at once; the menu keeps only
/// the index of the current language while it is open.
class SettingsMenuBase : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("TEST_widConsole", &SettingsMenuBase::TEST_widConsole);
        fields.Add("TEST_btnResetData", &SettingsMenuBase::TEST_btnResetData);
        fields.Add("TEST_btnNoAds", &SettingsMenuBase::TEST_btnNoAds);
        fields.Add("TEST_btnAddCoin", &SettingsMenuBase::TEST_btnAddCoin);
        fields.Add("TEST_addCoinAmount", &SettingsMenuBase::TEST_addCoinAmount);
        fields.Add("TEST_btnUnlockUnits", &SettingsMenuBase::TEST_btnUnlockUnits);
        fields.Add("TEST_btnAdTestSuite", &SettingsMenuBase::TEST_btnAdTestSuite);
        fields.Add("btnClose", &SettingsMenuBase::btnClose);
        fields.Add("btnSFX", &SettingsMenuBase::btnSFX);
        fields.Add("btnBGM", &SettingsMenuBase::btnBGM);
        fields.Add("btnVIBRATE", &SettingsMenuBase::btnVIBRATE);
        fields.Add("btnLanguage", &SettingsMenuBase::btnLanguage);
        fields.Add("btnRate", &SettingsMenuBase::btnRate);
        fields.Add("btnCredits", &SettingsMenuBase::btnCredits);
        fields.Add("btnContact", &SettingsMenuBase::btnContact);
        fields.Add("l10nKeyContact", &SettingsMenuBase::l10nKeyContact);
        fields.Add("btnMoreGames", &SettingsMenuBase::btnMoreGames);
        fields.Add("l10nKeyMoreGames", &SettingsMenuBase::l10nKeyMoreGames);
        fields.Add("btnNoAds", &SettingsMenuBase::btnNoAds);
        fields.Add("btnRestore", &SettingsMenuBase::btnRestore);
        fields.Add("btnPrivacyPolicy", &SettingsMenuBase::btnPrivacyPolicy);
        fields.Add("btnSocialLogOut", &SettingsMenuBase::btnSocialLogOut);
        fields.Add("btnSocialLogIn", &SettingsMenuBase::btnSocialLogIn);
        fields.Add("btnLeaderboard", &SettingsMenuBase::btnLeaderboard);
        fields.Add("btnAchievement", &SettingsMenuBase::btnAchievement);
        fields.Add("barSwipeSensibility", &SettingsMenuBase::barSwipeSensibility);
    }

    // ---- Developer controls, live only under the tuning's `useDebugControls`.
    Engine::Ref<Engine::Entity> TEST_widConsole;
    Engine::Ref<Engine::UIButton> TEST_btnResetData;
    Engine::Ref<Engine::UIButton> TEST_btnNoAds;
    Engine::Ref<Engine::UIButton> TEST_btnAddCoin;
    /// Coins added by `TEST_btnAddCoin`.
    std::int32_t TEST_addCoinAmount = 9999;
    Engine::Ref<Engine::UIButton> TEST_btnUnlockUnits;
    Engine::Ref<Engine::UIButton> TEST_btnAdTestSuite;

    // ---- Settings controls.
    /// Required.
    Engine::Ref<Engine::UIButton> btnClose;
    Engine::Ref<Engine::UIToggle> btnSFX;
    Engine::Ref<Engine::UIToggle> btnBGM;
    Engine::Ref<Engine::UIToggle> btnVIBRATE;
    Engine::Ref<Engine::UIButton> btnLanguage;
    Engine::Ref<Engine::UIButton> btnRate;
    Engine::Ref<Engine::UIButton> btnCredits;
    Engine::Ref<Engine::UIButton> btnContact;
    /// Localization key of the contact address.
    std::string l10nKeyContact;
    Engine::Ref<Engine::UIButton> btnMoreGames;
    /// Localization key of the address of the makers' other games.
    std::string l10nKeyMoreGames;
    Engine::Ref<Engine::UIButton> btnNoAds;
    Engine::Ref<Engine::UIButton> btnRestore;
    Engine::Ref<Engine::UIButton> btnPrivacyPolicy;
    Engine::Ref<Engine::UIButton> btnSocialLogOut;
    Engine::Ref<Engine::UIButton> btnSocialLogIn;
    Engine::Ref<Engine::UIButton> btnLeaderboard;
    Engine::Ref<Engine::UIButton> btnAchievement;
    /// One slider (0 to 1) for both the swipe and the drop sensitivity.
    Engine::Ref<Engine::UISlider> barSwipeSensibility;

    /// The codes of the language table in table order, read when the menu wakes.
    std::vector<std::string> languages;
    /// The index of the current language in `languages`; -1 when it is not there.
    std::int32_t currentLanguageIndex = -1;

    // ---- Handlers, attached to the controls when the menu opens.
    /// The close button; each menu decides what closing means.
    virtual void OnClick_Close() = 0;
    void OnChange_SFX();
    void OnChange_BGM();
    void OnChange_VIBRATE();
    /// Selects the next language of the table, wrapping to the first.
    void OnClick_Language();
    void OnClick_Rate();
    /// Closes the menu at once, without its closing animation.
    void OnClick_Credits();
    void OnClick_Contact();
    void OnClick_MoreGames();
    void OnClick_NoAds();
    void OnClick_Restore();
    void OnClick_PrivacyPolicy();
    void OnClick_SocialLogOut();
    void OnClick_SocialLogIn();
    void OnClick_Leaderboard();
    void OnClick_Achievement();
    /// Writes the swipe and the drop sensitivity for the slider's value.
    void OnChange_SwipeSensibility();

    void TEST_OnClick_ResetData();
    void TEST_OnClick_NoAds();
    void TEST_OnClick_AddCoin();
    void TEST_OnClick_UnlockUnits();
    void TEST_OnClick_AdTestSuite();

protected:
    void OnAwake() override;
    void OnStart() override;

    /// Reports "OPTION_ACTION" with the control's name.
    static void Report(std::string_view button);
    /// Shows the login button while the social service cannot be used, the logout button
    /// while it can.
    void RefreshSocialButtons();

private:
    void BindDeveloperControls();
    void ShowStoredSensitivity();
    void RegisterLoginHandlers();
    void OnStartLogin();
    void OnFinishLogin(bool success);
    void OnSocialAnswer(bool success);
};

}  // namespace Tallyplunk
