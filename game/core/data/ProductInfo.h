#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tallyplunk {

/// The kinds of reward and purchase items. The numbers are fixed; the names are the item
/// names that analytics receive. "levelUp" is the board shuffle item.
enum class ProductItemType : std::int32_t {
    unit = 0,
    revive = 1,
    reward = 2,
    coin = 3,
    bomb = 4,
    levelUp = 5,
    levelUpTop = 6,
    stage = 7,
    chef = 8,
    theme = 9,
};

/// The name of the kind as declared ("coin", "levelUp"); the number in decimal for a value
/// outside the enumeration.
std::string ProductItemTypeName(ProductItemType type);

/// How a price is paid: not at all (none), by rewarded videos (ad), through the store (cash)
/// or from the coin balance (coin).
enum class MoneyType : std::int32_t { none = 0, ad = 1, cash = 2, coin = 3 };

/// A price. For an ad price the amount is the number of rewarded videos the product needs,
/// 0 meaning one video.
struct Money {
    MoneyType type = MoneyType::none;
    std::int32_t amount = 0;

    static const Money NOT_AVAILABLE;
    static const Money DEFAULT_PRICE_AD;
    static const Money DEFAULT_PRICE_CASH;
    static const Money DEFAULT_PRICE_COIN;

    friend bool operator==(const Money&, const Money&) = default;
};

inline constexpr Money Money::NOT_AVAILABLE{MoneyType::none, 0};
inline constexpr Money Money::DEFAULT_PRICE_AD{MoneyType::ad, 0};
inline constexpr Money Money::DEFAULT_PRICE_CASH{MoneyType::cash, 0};
inline constexpr Money Money::DEFAULT_PRICE_COIN{MoneyType::coin, 0};

/// A reward entry: an item kind and how many. The element of the reward tables and the
/// argument of the reward screens.
struct ChestProduct {
    ProductItemType type = ProductItemType::coin;
    std::int32_t amount = 0;

    friend bool operator==(const ChestProduct&, const ChestProduct&) = default;
};

/// Something the player can get, buy or watch an ad for: its kind, which product of that
/// kind (for a unit product the block level), how many, and its price.
class ProductInfo {
public:
    ProductInfo() = default;
    ProductInfo(ProductItemType type, std::int32_t id, std::int32_t amount, Money price)
        : type(type), id(id), amount(amount), price(price) {}
    virtual ~ProductInfo() = default;

    /// The name of its kind, the item name of the analytics reports.
    virtual std::string ToString() const { return ProductItemTypeName(type); }

    ProductItemType type = ProductItemType::unit;
    std::int32_t id = 0;
    std::int32_t amount = 0;
    Money price;
};

/// A product sold through the store, priced in cash, with the store's product id and the
/// price text the store gives.
class StoreProductInfo : public ProductInfo {
public:
    StoreProductInfo() { price = Money::DEFAULT_PRICE_CASH; }
    StoreProductInfo(ProductItemType type, std::int32_t id, std::int32_t amount, std::string storeProductId)
        : ProductInfo(type, id, amount, Money::DEFAULT_PRICE_CASH),
          storeProductId(std::move(storeProductId)) {}

    std::string storeProductId;
    std::string localizedPrice;
};

}  // namespace Tallyplunk
