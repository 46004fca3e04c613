#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// The purchase service the screens ask for products and restores. No store is connected
/// in this edition: it is initialised from its creation but cannot be used, every purchase
/// fails at once and a restore never answers. Results come inside the call.
class IAPControl : public SingletonMB<IAPControl> {
public:
    /// A product as a store would describe it; no operation uses it.
    struct ProductInfo {
        std::string id;
        std::string price;
    };
    enum class PurchaseState { None = 0, Purchasing = 1 };

    using ResultHandler = Engine::Delegate<void(bool success)>;
    using RestoredHandler = Engine::Delegate<void(const std::string& productId)>;

    /// Calls `onStoreInitialized(false)` at once; `onPurchaseRestored` is never called.
    void Init(const ResultHandler& onStoreInitialized, const RestoredHandler& onPurchaseRestored = {});
    /// Calls `onPurchased(false)` at once.
    void Purchase(std::string_view id, const ResultHandler& onPurchased);
    /// Does nothing; `onRestore` is never called.
    void RestorePurchases(const ResultHandler& onRestore = {});
    /// The empty text.
    std::string GetLocalizedPrice(std::string_view id) const;

    bool WantsUpdates() const override { return false; }

    bool isInitialized = true;
    bool canUse = false;
};

}  // namespace Korvo
