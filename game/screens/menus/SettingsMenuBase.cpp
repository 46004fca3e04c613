/*
 * Runs the controls that the option and pause menus share: sound, vibration, language,
 * sensitivity, links, purchases and the social login. Waking first copies the stored settings into
 * the controls, and starting then attaches the handlers, so that showing a value does not count as
 * a change by the player. The toggles depend on that order, because their handlers flip the stored
 * setting instead of writing the state shown. Subclasses supply the close behaviour and may add
 * buttons, but an overriding OnStart has to call the one here.
 */
#include "game/screens/menus/SettingsMenuBase.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AdControl.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SocialControl.h"
#include "framework/services/VibrationControl.h"
#include "framework/ui/localization/LanguageSettings.h"
#include "framework/ui/localization/Localization2.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "game/core/data/Constants.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameSettings.h"
#include "game/core/social/SocialHelper.h"
#include "game/screens/commerce/NoAdsPurchase.h"
#include "game/screens/menus/SensitivityScale.h"
#include "platform/device/Preferences.h"

namespace Tallyplunk {

namespace {

// An empty reference is skipped, so a menu layout may leave out any control that is wired through
// this helper.
template <class Control, class Owner>
void OnClickOf(const Engine::Ref<Control>& control, Owner* owner, void (Owner::*handler)()) {
    if (Control* present = control.Get())
        present->onClick.Add(owner, handler);
}

template <class Owner>
void OnChangeOf(const Engine::Ref<Engine::UIToggle>& toggle, Owner* owner, void (Owner::*handler)()) {
    if (Engine::UIToggle* present = toggle.Get())
        present->onChange.Add(owner, handler);
}

// The saved setting shown as the toggle's starting state; no change handler is attached yet,
// so nothing is toggled by it.
void ShowSetting(const Engine::Ref<Engine::UIToggle>& toggle, std::string_view key) {
    Engine::UIToggle* present = toggle.Get();
    if (present == nullptr)
        return;
    // A missing provider, or one whose value is not a bool, shows as off.
    const Korvo::IDataProvider* provider = GameData::instance().GetData(key);
    const bool* on = provider != nullptr ? provider->Value().TryGet<bool>() : nullptr;
    const bool value = on != nullptr && *on;
    // The starting state is set along with the current one, so that the two cannot disagree about
    // the saved setting.
    present->startsActive = value;
    present->Set(value, false);
}

template <class T>
void SetShown(const Engine::Ref<T>& part, bool shown) {
    if (T* present = part.Get())
        present->entity().SetActive(shown);
}

// Built from the tuning on each call, so no copy of the three values has to be kept up to date.
SensitivityScale SwipeScale() {
    const GameSettings& s = GameSettings::instance();
    return {s.swipeSensibilityMin(), s.swipeSensibilityMid(), s.swipeSensibilityMax()};
}

// The same slider position also sets the drop sensitivity, but over this separate range.
SensitivityScale DropScale() {
    const GameSettings& s = GameSettings::instance();
    return {s.dropSensibilityMin(), s.dropSensibilityMid(), s.dropSensibilityMax()};
}

}  // namespace

// Subclasses report through this too, so the pause menu's buttons arrive under the same event as
// the option menu's.
void SettingsMenuBase::Report(std::string_view button) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, button);
}

void SettingsMenuBase::OnAwake() {
    ShowSetting(btnSFX, "SETTING_USE_SFX");
    ShowSetting(btnBGM, "SETTING_USE_BGM");
    ShowSetting(btnVIBRATE, "SETTING_USE_VIBRATE");

    const Korvo::LanguageSettings& languageSettings = Korvo::LanguageSettings::instance();
    languages = languageSettings.GetLanguageCodes();
    const std::string current = languageSettings.GetLanguageCode();
    // Stays -1 when the current code is not in the list; the next tap on the language button then
    // moves to index 0.
    currentLanguageIndex = -1;
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] == current) {
            currentLanguageIndex = static_cast<std::int32_t>(i);
            break;
        }
    }

    // No restore is offered in this edition.
    SetShown(btnRestore, false);
    RefreshSocialButtons();
    // The slider shows the stored value from the start, so that it does not jump while the
    // menu opens; its change handler comes only with the start step.
    ShowStoredSensitivity();

    // The flag decides both whether the console is visible and whether its buttons get handlers,
    // so without it those buttons do nothing even if one were shown.
    const bool debug = GameSettings::instance().useDebugControls();
    if (Engine::Entity* console = TEST_widConsole.Get())
        console->SetActive(debug);
    if (debug)
        BindDeveloperControls();
}

void SettingsMenuBase::BindDeveloperControls() {
    OnClickOf(TEST_btnResetData, this, &SettingsMenuBase::TEST_OnClick_ResetData);
    OnClickOf(TEST_btnNoAds, this, &SettingsMenuBase::TEST_OnClick_NoAds);
    OnClickOf(TEST_btnAddCoin, this, &SettingsMenuBase::TEST_OnClick_AddCoin);
    OnClickOf(TEST_btnUnlockUnits, this, &SettingsMenuBase::TEST_OnClick_UnlockUnits);
    OnClickOf(TEST_btnAdTestSuite, this, &SettingsMenuBase::TEST_OnClick_AdTestSuite);
}

void SettingsMenuBase::OnStart() {
    // Dereferenced without a check, so unlike the other controls the close button is required.
    // OnClick_Close is virtual, so the subclass's version runs.
    btnClose->onClick.Add(this, &SettingsMenuBase::OnClick_Close);
    OnChangeOf(btnSFX, this, &SettingsMenuBase::OnChange_SFX);
    OnChangeOf(btnBGM, this, &SettingsMenuBase::OnChange_BGM);
    OnChangeOf(btnVIBRATE, this, &SettingsMenuBase::OnChange_VIBRATE);
    OnClickOf(btnLanguage, this, &SettingsMenuBase::OnClick_Language);
    OnClickOf(btnRate, this, &SettingsMenuBase::OnClick_Rate);
    OnClickOf(btnCredits, this, &SettingsMenuBase::OnClick_Credits);
    OnClickOf(btnContact, this, &SettingsMenuBase::OnClick_Contact);
    OnClickOf(btnMoreGames, this, &SettingsMenuBase::OnClick_MoreGames);
    OnClickOf(btnNoAds, this, &SettingsMenuBase::OnClick_NoAds);
    OnClickOf(btnRestore, this, &SettingsMenuBase::OnClick_Restore);
    OnClickOf(btnPrivacyPolicy, this, &SettingsMenuBase::OnClick_PrivacyPolicy);
    OnClickOf(btnSocialLogOut, this, &SettingsMenuBase::OnClick_SocialLogOut);
    OnClickOf(btnSocialLogIn, this, &SettingsMenuBase::OnClick_SocialLogIn);
    OnClickOf(btnLeaderboard, this, &SettingsMenuBase::OnClick_Leaderboard);
    OnClickOf(btnAchievement, this, &SettingsMenuBase::OnClick_Achievement);
    if (Engine::UISlider* slider = barSwipeSensibility.Get()) {
        // Set before the handler is attached, so that showing the value writes nothing back.
        ShowStoredSensitivity();
        slider->onChange.Add(this, &SettingsMenuBase::OnChange_SwipeSensibility);
    }
}

void SettingsMenuBase::ShowStoredSensitivity() {
    // The position comes from the swipe sensitivity alone. With tuning values 1, 2 and 6, a stored
    // 4 lies halfway through the upper half: (4 - 2) / (6 - 2) * 0.5 + 0.5 = 0.75.
    if (Engine::UISlider* slider = barSwipeSensibility.Get())
        slider->SetValue(SwipeScale().ToSlider(GameData::instance().GetSwipeSensibility(0.0f)));
}

// One of the pair is shown and the other hidden, judged by the service's present state, so this
// has to run again after each login or logout.
void SettingsMenuBase::RefreshSocialButtons() {
    const bool canUse = Korvo::SocialControl::instance().canUse();
    SetShown(btnSocialLogOut, canUse);
    SetShown(btnSocialLogIn, !canUse);
}

// Flips the stored value without looking at the toggle. The two stay in step only because
// ShowSetting made them equal first; had they started out opposite, each tap would leave them
// opposite.
void SettingsMenuBase::OnChange_SFX() {
    GameData::instance().ToggleSFX();
}

void SettingsMenuBase::OnChange_BGM() {
    GameData::instance().ToggleBGM();
}

void SettingsMenuBase::OnChange_VIBRATE() {
    GameData::instance().ToggleVIBRATE();
    // By now the toggle holds its new state, so switching vibration on gives a sample pulse and
    // switching it off stays silent.
    if (Engine::UIToggle* toggle = btnVIBRATE.Get(); toggle != nullptr && toggle->value())
        Korvo::VibrationControl::Vibrate(Korvo::VibrationStyle::SUCCESS);
}

void SettingsMenuBase::OnClick_Language() {
    Report("language");
    if (languages.empty())
        return;
    // With three languages, index 1 moves to 2, and index 2 moves to 3, which is out of range and
    // wraps to 0. The empty list was ruled out above, so index 0 exists.
    ++currentLanguageIndex;
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<std::int32_t>(languages.size()))
        currentLanguageIndex = 0;
    Korvo::LanguageSettings::instance().SetLanguageCode(
        languages[static_cast<std::size_t>(currentLanguageIndex)]);
}

void SettingsMenuBase::OnClick_Rate() {
    Report("rate");
    Korvo::DeviceUtil::OpenMarket();
}

void SettingsMenuBase::OnClick_Credits() {
    Report("credit");
    Close(true);
}

void SettingsMenuBase::OnClick_Contact() {
    Report("contact");
    Korvo::DeviceUtil::OpenUrl(Korvo::Localization2::Get(l10nKeyContact));
}

void SettingsMenuBase::OnClick_MoreGames() {
    Report("moregames");
    Korvo::DeviceUtil::OpenUrl(Korvo::Localization2::Get(l10nKeyMoreGames));
}

void SettingsMenuBase::OnClick_NoAds() {
    Report("noads");
    NoAdsPurchase::Run(navigationController());
}

void SettingsMenuBase::OnClick_Restore() {
    Report("restore");
    NoAdsPurchase::Restore(navigationController());
}

void SettingsMenuBase::OnClick_PrivacyPolicy() {
    Report("policy");
    // Without a navigation controller the tap is still reported but opens nothing.
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PushPanel("privacy_policy");
}

void SettingsMenuBase::OnClick_SocialLogOut() {
    Report("logout");
    Korvo::SocialControl::instance().Logout(
        Korvo::SocialControl::ResultHandler::Bind(this, &SettingsMenuBase::OnSocialAnswer));
}

void SettingsMenuBase::OnClick_SocialLogIn() {
    Report("login");
    // Registered before Login is called, so that the waiting panel's handlers are in place when
    // the login starts.
    RegisterLoginHandlers();
    Korvo::SocialControl::instance().Login(
        Korvo::SocialControl::ResultHandler::Bind(this, &SettingsMenuBase::OnSocialAnswer), true);
}

// The result is ignored on purpose of this refresh: login and logout share the handler, and the
// buttons follow what the service says about itself, whether the request succeeded or failed.
void SettingsMenuBase::OnSocialAnswer(bool) {
    RefreshSocialButtons();
}

void SettingsMenuBase::RegisterLoginHandlers() {
    Korvo::SocialControl::instance().RegistLoginHandle(
        Engine::Delegate<void()>::Bind(this, &SettingsMenuBase::OnStartLogin),
        Korvo::SocialControl::ResultHandler::Bind(this, &SettingsMenuBase::OnFinishLogin));
}

// Paired with OnFinishLogin: the panel pushed here is the one popped there.
void SettingsMenuBase::OnStartLogin() {
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PushPanel("social_login");
}

void SettingsMenuBase::OnFinishLogin(bool success) {
    // PopPanel names no panel, so this relies on the waiting panel still being on top. That panel
    // ignores the back key, so the player cannot remove it first. It is popped on failure as well,
    // while the login event is sent only on success.
    if (Korvo::UINavigationController* navigation = navigationController())
        navigation->PopPanel();
    if (success)
        AnalyticHelper::ReportLogin();
}

void SettingsMenuBase::OnClick_Leaderboard() {
    Report("rank");
    // The helper takes the controller by reference, so the null check has to come before the call.
    if (Korvo::UINavigationController* navigation = navigationController())
        SocialHelper::OpenLeaderboard(*navigation);
}

void SettingsMenuBase::OnClick_Achievement() {
    Report("achievement");
    if (Korvo::UINavigationController* navigation = navigationController())
        SocialHelper::OpenAchievement(*navigation);
}

void SettingsMenuBase::OnChange_SwipeSensibility() {
    const Engine::UISlider* slider = barSwipeSensibility.Get();
    if (slider == nullptr)
        return;
    // One position feeds both scales. At 0.75, swipe values of 1, 2 and 6 give 2 + 2 * 0.25 * 4 =
    // 4, while drop values of 10, 20 and 30 give 20 + 2 * 0.25 * 10 = 25. Both are written
    // together, so the slider can later be restored from the swipe value alone.
    const float v = slider->value();
    GameData& data = GameData::instance();
    data.SetSwipeSensibility(SwipeScale().ToSensitivity(v));
    data.SetDropSensibility(DropScale().ToSensitivity(v));
}

void SettingsMenuBase::TEST_OnClick_ResetData() {
    Korvo::EncryptedPrefs::DeleteAll();
    Engine::Preferences::DeleteAll();
}

// Marks the product as purchased without going through NoAdsPurchase, then hides the banner
// itself.
void SettingsMenuBase::TEST_OnClick_NoAds() {
    GameData::instance().SetPurchasedNoAds();
    Korvo::AdControl::instance().HideBanner(true);
}

void SettingsMenuBase::TEST_OnClick_AddCoin() {
    GameData::instance().IncrItem(ProductItemType::coin, TEST_addCoinAmount);
}

void SettingsMenuBase::TEST_OnClick_UnlockUnits() {
    GameData& data = GameData::instance();
    // Chefs already unlocked are skipped, so pressing again adds none twice; the two item calls
    // below have no such check and ask for another 999 each time.
    for (std::int32_t id : Constants::CHEF_IDS)
        if (!data.IsUnlockedChef(id))
            data.AddChef(id);
    data.IncrItem(ProductItemType::bomb, 999);
    data.IncrItem(ProductItemType::levelUp, 999);
}

void SettingsMenuBase::TEST_OnClick_AdTestSuite() {
    Korvo::AdControl::instance().OpenTestSuite();
}

}  // namespace Tallyplunk
