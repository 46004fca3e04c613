#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/data/GameMode.h"

namespace Tallyplunk {

class ProductInfo;

/// Declares an enumeration whose value names, exactly as written, are the texts analytics
/// receive, with `Name(value)` giving that text (the number in decimal for a value outside
/// the list). The values count from 0 in the order written.
#define TALLYPLUNK_NAMED_ENUM(Type, ...)                                               \
    enum class Type : std::int32_t { __VA_ARGS__ };                                    \
    static std::string Name(Type value) {                                              \
        return AnalyticHelper::NameAt(#__VA_ARGS__, static_cast<std::int32_t>(value)); \
    }

/// The game's one vocabulary of analytics: enumerations whose value names are the texts
/// sent, and report operations that each build one event (or one purchase or use report)
/// and hand it to the analytics facade at once. Screens pick an enumeration value and call
/// a report; they never compose event names or parameter keys. Nothing is batched or kept.
class AnalyticHelper {
public:
    TALLYPLUNK_NAMED_ENUM(EventNames, AD_CLICK, AD_END, VIDEO_SHOW, CROSSPROMOTION_CLICK, AGREEMENT_ACTION,
                          ATTEND_ACTION, REVIEW_ACTION, TITLE_ACTION, OPTION_ACTION, SHOP_ACTION,
                          TUTORIAL_START, TUTORIAL_END, INGAME_ACTION, PAUSE_ACTION, STAGE_RESULT_FAIL_ACTION,
                          STAGE_RESULT_CLEAR_ACTION, STAGE_START, STAGE_CONTINUE, STAGE_FAIL, STAGE_CLEAR,
                          CHEST_GET, LEVELUP_EVEN, LEVELUP_ODD)
    TALLYPLUNK_NAMED_ENUM(HalvorenActions, openSign, openBalance, openInstruction, openCashout, openReward,
                          claimRewardFree, claimReward, cancelReward, startAd, failAd, successAd)
    TALLYPLUNK_NAMED_ENUM(TitleActions, noads, option, rank, achievement, start, shop, book, click_l1,
                          click_l2, click_l3, cancel_select, start_l1, start_l2, start_l3)
    TALLYPLUNK_NAMED_ENUM(OptionActions, language, rate, credit, contact, moregames, noads, restore, policy,
                          login, logout, rank, achievement)
    TALLYPLUNK_NAMED_ENUM(PauseActions, language, rate, credit, contact, moregames, noads, restore, policy,
                          login, logout, rank, achievement, option, resume, restart, exit)
    TALLYPLUNK_NAMED_ENUM(InGameActions, pause, shop, noads, levelup, click_bomb, click_levelup, cancel_bomb,
                          cancel_levelup, use_bomb, use_levelup, buy_bomb, buy_levelup, cancel_buy_item)
    TALLYPLUNK_NAMED_ENUM(ResultActions, exit, revive, retry, next, skip, replay)
    TALLYPLUNK_NAMED_ENUM(ReviewActions, close, yes, star1, star2, star3, star4, star5)
    TALLYPLUNK_NAMED_ENUM(ShopActions, gatcha, reward)
    TALLYPLUNK_NAMED_ENUM(AgreementActions, first_agree, first_withdraw, option_agree, option_withdraw,
                          option_privacypolicy)
    TALLYPLUNK_NAMED_ENUM(RewardActions, close, claim, claim_free, more)
    TALLYPLUNK_NAMED_ENUM(TutorialTypes, tutorial_show, first_move, first_drop, first_merge, first_clear_64,
                          first_clear_256)
    TALLYPLUNK_NAMED_ENUM(BuyLocations, title, shop, ingame, result, levelup, chest)
    TALLYPLUNK_NAMED_ENUM(RewardAdLocations, attend, shop, ingame, revive, reward, chest, levelup_even,
                          levelup_odd, buy_bomb, buy_levelup, stage)
    TALLYPLUNK_NAMED_ENUM(InterstitialAdLocations, pause, result, levelup_even, levelup_odd)
    TALLYPLUNK_NAMED_ENUM(ReviewLocations, ingame, levelup)
    TALLYPLUNK_NAMED_ENUM(CrossPromotionLocations, title, result, ingame)
    TALLYPLUNK_NAMED_ENUM(ContinueTypes, coin, ad)

    /// The custom event "HALVOREN" with "name", "pp1" (the origin) and "pp2" (the raised
    /// event name); either may be absent.
    static void ReportHalvorenAction(HalvorenActions act, const std::optional<std::string>& ppNameOrigin,
                                     const std::optional<std::string>& ppName);
    /// Sets the analytics user from the social facade's user, then reports the login.
    static void ReportLogin();
    /// AD_CLICK with "name".
    static void ReportRewardAdClick(RewardAdLocations location);
    static void ReportRewardAdClick(std::string_view location);
    /// AD_END with "name".
    static void ReportRewardAdEnd(RewardAdLocations location);
    static void ReportRewardAdEnd(std::string_view location);
    /// VIDEO_SHOW with "name".
    static void ReportInterstitialAd(InterstitialAdLocations location);
    static void ReportInterstitialAd(std::string_view location);
    /// CROSSPROMOTION_CLICK with "name" and "app" (the promoted app's bundle id).
    static void ReportCrossPromotion(CrossPromotionLocations location, std::string_view app);
    /// REVIEW_ACTION with "button".
    static void ReportReviewAction(ReviewActions button);
    /// The facade's purchase report: the product's kind name, its amount and the place.
    static void ReportBuy(const ProductInfo& product, BuyLocations location);
    /// The facade's use report: the product's kind name and amount, no place.
    static void ReportUse(const ProductInfo& product);
    /// The event with "button"; the caller passes a value name of the event's own enumeration.
    static void ReportButtonAction(EventNames event, std::string_view button);
    /// TUTORIAL_START when `isStart`, else TUTORIAL_END, with "type".
    static void ReportTutorialAction(TutorialTypes type, bool isStart);
    /// STAGE_START with "stage" (the goal level played); the mode is carried, not sent.
    static void ReportGameStart(GameMode mode, std::int32_t stage);
    /// STAGE_CONTINUE with "stage" and "name" (coin or ad).
    static void ReportGameContinue(GameMode mode, std::int32_t stage, ContinueTypes name);
    static void ReportGameFail(GameMode mode, std::int32_t stage);
    static void ReportGameClear(GameMode mode, std::int32_t stage);

    /// The `index`-th name of a comma-separated list of names.
    static std::string NameAt(std::string_view names, std::int32_t index);
};

#undef TALLYPLUNK_NAMED_ENUM

}  // namespace Tallyplunk
