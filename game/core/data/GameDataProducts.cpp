// Prices, payments and the per-product count of watched rewarded videos.
#include "framework/foundation/DeviceUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeInt.h"
#include "game/core/data/GameData.h"

namespace Tallyplunk {
namespace {

std::string AdViewKey(std::int32_t id) {
    return "_AD_VIEW_PROD_" + std::to_string(id);
}

}  // namespace

bool GameData::CanBuy(const Money& money) const {
    switch (money.type) {
        case MoneyType::ad:
            // An ad price depends on the connection alone; the number of videos it asks for is not
            // looked at here.
            return Korvo::DeviceUtil::CanUseInternet();
        case MoneyType::coin:
            return GetCoin() >= money.amount;
        // The none and cash types end here, so a store product is never reported as affordable by
        // this check.
        default:
            return false;
    }
}

bool GameData::CanBuy(std::int32_t amount) const {
    return GetCoin() >= amount;
}

bool GameData::DecrMoney(const Money& money) {
    if (money.type != MoneyType::coin)
        return false;
    // Paying is a negative gain: a price of 50 coins goes to IncrCoin as -50. The balance is not
    // compared here; that is what CanBuy does.
    return IncrCoin(Korvo::WrapSub(0, money.amount), false);
}

bool GameData::IncrMoney(const Money& money, bool addToQueue) {
    if (money.type != MoneyType::coin)
        return false;
    return IncrCoin(money.amount, addToQueue);
}

std::int32_t GameData::GetRewardAdViewCount(std::int32_t id) const {
    return Korvo::EncryptedPrefs::GetInt(AdViewKey(id), 0);
}

std::int32_t GameData::IncrRewardAdViewCount(std::int32_t id) {
    std::string key = AdViewKey(id);
    // Views add up per product id, starting from 0 for an id not seen before. Nothing in this code
    // sets the count back.
    return Korvo::EncryptedPrefs::SetInt(key, Korvo::WrapAdd(Korvo::EncryptedPrefs::GetInt(key, 0), 1));
}

}  // namespace Tallyplunk
