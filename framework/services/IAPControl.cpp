#include "framework/services/IAPControl.h"

namespace Korvo {

ENGINE_COMPONENT(IAPControl);

void IAPControl::Init(ResultHandler onStoreInitialized, RestoredHandler /*onPurchaseRestored*/) {
    onStoreInitialized(false);
}

void IAPControl::Purchase(std::string_view /*id*/, ResultHandler onPurchased) {
    onPurchased(false);
}

void IAPControl::RestorePurchases(ResultHandler /*onRestore*/) {}

std::string IAPControl::GetLocalizedPrice(std::string_view /*id*/) const {
    return {};
}

}  // namespace Korvo
