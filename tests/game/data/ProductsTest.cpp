/*
 * Checks how GameData handles coin balances, prices and rewarded-video counts, and how product
 * descriptions name and price themselves. The tests go through the GameData singleton and expect a
 * balance of zero at the start, so a leftover coin would break the exact totals. Coin changes are
 * followed from memory into the stored preferences.
 */
#include "framework/services/EncryptedPrefs.h"
#include "game/core/data/GameData.h"
#include "game/support/GameTestSupport.h"
#include "platform/device/Reachability.h"

namespace Tallyplunk {
namespace {

class ProductsTest : public Testing::GameTest {};

TEST_F(ProductsTest, ACoinPurchaseChargesOnceAndOnlyWhenAffordable) {
    GameData& data = GameData::instance();
    // One coin short of the price: the refused charge must leave all 199 in place.
    data.IncrCoin(199);
    const Money price{MoneyType::coin, 200};
    EXPECT_FALSE(data.CanBuy(price));
    EXPECT_FALSE(data.DecrMoney(price));
    EXPECT_EQ(data.GetCoin(), 199);

    // Brings the balance to exactly 200, which must already be enough.
    data.IncrCoin(1);
    EXPECT_TRUE(data.CanBuy(price));
    EXPECT_TRUE(data.CanBuy(200));
    std::string secretBefore = Korvo::EncryptedPrefs::GetString("_EPPM");
    EXPECT_TRUE(data.DecrMoney(price));
    EXPECT_EQ(data.GetCoin(), 0);
    // The fallback of -1 tells a stored zero from a missing entry.
    EXPECT_EQ(Korvo::EncryptedPrefs::GetInt("_COIN", -1), 0);
    EXPECT_EQ(Korvo::EncryptedPrefs::GetString("_EPPM"), secretBefore);
    // A second tap on the same button finds the balance short and charges nothing.
    EXPECT_FALSE(data.CanBuy(price));
    EXPECT_FALSE(data.DecrMoney(price));
    EXPECT_EQ(data.GetCoin(), 0);
}

TEST_F(ProductsTest, PricesThatCannotBePaidHereAreRefused) {
    GameData& data = GameData::instance();
    data.IncrCoin(1000);
    for (Money money : {Money::NOT_AVAILABLE, Money::DEFAULT_PRICE_CASH, Money{MoneyType::cash, 5}}) {
        EXPECT_FALSE(data.CanBuy(money));
        EXPECT_FALSE(data.DecrMoney(money));
        EXPECT_FALSE(data.IncrMoney(money, false));
    }
    // An ad price passes CanBuy while online, yet it cannot be taken from the coin balance.
    EXPECT_FALSE(data.DecrMoney(Money::DEFAULT_PRICE_AD));
    EXPECT_EQ(data.GetCoin(), 1000);
    // With true the 30 coins wait in a queue, so the balance stays at 1000 until ApplyMoneyQueue
    // adds them.
    EXPECT_TRUE(data.IncrMoney({MoneyType::coin, 30}, true));
    EXPECT_EQ(data.GetCoin(), 1000);
    data.ApplyMoneyQueue();
    EXPECT_EQ(data.GetCoin(), 1030);

    EXPECT_TRUE(data.CanBuy(Money::DEFAULT_PRICE_AD));
    Engine::Reachability::SetOffline(true);
    EXPECT_FALSE(data.CanBuy(Money::DEFAULT_PRICE_AD));
    Engine::Reachability::SetOffline(false);
}

TEST_F(ProductsTest, AdPricesCountWatchedVideosPerProduct) {
    GameData& data = GameData::instance();
    ProductInfo product(ProductItemType::bomb, 4, 1, Money{MoneyType::ad, 3});
    EXPECT_EQ(product.ToString(), "bomb");
    std::vector<std::int32_t> counts;
    // The price asks for three videos, but the count does not stop there.
    for (int video = 0; video < 4; ++video)
        counts.push_back(data.IncrRewardAdViewCount(product.id));
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(data.GetRewardAdViewCount(4), 4);
    EXPECT_EQ(data.GetRewardAdViewCount(5), 0);

    StoreProductInfo noAds(ProductItemType::reward, 0, 1, "no_ads");
    EXPECT_EQ(noAds.price, Money::DEFAULT_PRICE_CASH);
    EXPECT_EQ(ProductItemTypeName(ProductItemType::levelUp), "levelUp");
    EXPECT_EQ(ProductItemTypeName(static_cast<ProductItemType>(42)), "42");
}

}  // namespace
}  // namespace Tallyplunk
