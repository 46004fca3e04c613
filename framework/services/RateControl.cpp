/*
 * Decides whether the player should be asked for a rating, from integer marks held in
 * `EncryptedPrefs`. `Init` compares the build with the stored one and clears the marks when a new
 * period starts, so it belongs before the first `ShouldPrompt`. `ShouldPrompt` reads the marks and
 * also moves some of them on, so calling it is not free of effects.
 */
#include "framework/services/RateControl.h"

#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/TimeUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeInt.h"

namespace Korvo {
namespace {

// A mark of 0 stands for "never set" and gives 0, not the whole time since 1970. A mark of 400
// read at 1000 gives 600.
std::int32_t SinceMark(std::string_view key) {
    std::int32_t mark = EncryptedPrefs::GetInt(key, 0);
    return mark == 0 ? 0 : WrapSub(TimeUtil::GetTimeStamp(), mark);
}

}  // namespace

ENGINE_COMPONENT(RateControl);

void RateControl::Init(std::int32_t version) {
    bool newBuild = version != EncryptedPrefs::GetInt(LAST_VERSION, 0);
    if (newBuild)
        EncryptedPrefs::SetInt(LAST_VERSION, version);
    // The second test covers a first run whose version equals the default 0: nothing looks new,
    // yet no launch time exists.
    if (!newBuild && EncryptedPrefs::GetInt(FIRST_LAUNCH_TIME, 0) != 0)
        return;
    EncryptedPrefs::SetInt(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
    EncryptedPrefs::SetInt(CHECK_COUNT, 0);
    EncryptedPrefs::SetInt(ASKED, 0);
    EncryptedPrefs::SetInt(LAST_ASKED_TIME, 0);
    EncryptedPrefs::SetInt(RATED, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               const std::vector<RatePromptRule>& rules) {
    if (promptType == RatePromptType::None)
        return false;
    // Both repeat types return in this block, so `rules` matter only for `ConditionPassed`.
    if (promptType == RatePromptType::Once) {
        if (repeatType == RatePromptRepeatType::Rated)
            return !rated();
        if (repeatType == RatePromptRepeatType::Once)
            return !asked();
    }
    if (rated())
        return false;
    if (repeatType == RatePromptRepeatType::Once && asked())
        return false;

    bool result = true;
    // There is no early exit after a failed rule, since a later `Count` rule must still count this
    // call.
    for (const RatePromptRule& rule : rules) {
        switch (rule.condition) {
            case RateCondition::LaunchTime:
                result = result && timeSinceFirstLaunch() >= rule.amount;
                break;
            case RateCondition::Count: {
                std::int32_t count =
                    EncryptedPrefs::SetInt(CHECK_COUNT, WrapAdd(EncryptedPrefs::GetInt(CHECK_COUNT, 0), 1));
                bool passed = count >= rule.amount;
                // With amount 3 the first two calls fail and the third passes; repeat `Rated` then
                // restarts at 0, while repeat `Once` lets the count grow on. `result` covers only
                // the earlier rules, so their order matters.
                if (passed && result && repeatType == RatePromptRepeatType::Rated)
                    EncryptedPrefs::SetInt(CHECK_COUNT, 0);
                else
                    result = result && passed;
                break;
            }
            case RateCondition::Time: {
                bool passed = timeSinceLastAsked() >= rule.amount;
                if (passed && result && repeatType == RatePromptRepeatType::Rated)
                    EncryptedPrefs::SetInt(LAST_ASKED_TIME, TimeUtil::GetTimeStamp());
                else
                    result = result && passed;
                break;
            }
        }
    }
    return result;
}

void RateControl::ShowPrompt(std::optional<std::string_view> appId) {
    DeviceUtil::OpenMarketForReview(appId.value_or(std::string_view()));
}

std::int32_t RateControl::timeSinceFirstLaunch() const {
    return SinceMark(FIRST_LAUNCH_TIME);
}

std::int32_t RateControl::timeSinceLastAsked() const {
    return SinceMark(LAST_ASKED_TIME);
}

bool RateControl::asked() const {
    return EncryptedPrefs::GetInt(ASKED, 0) == 1;
}

bool RateControl::rated() const {
    return EncryptedPrefs::GetInt(RATED, 0) == 1;
}

}  // namespace Korvo
