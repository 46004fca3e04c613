/*
 * Turns store requests down on the spot: Init and Purchase run the caller's handler before they
 * return, so the caller must have its own state ready first.
 */
#include "framework/services/IAPControl.h"

namespace Korvo {

ENGINE_COMPONENT(IAPControl);

void IAPControl::Init(const ResultHandler& onStoreInitialized,
                      const RestoredHandler& /*onPurchaseRestored*/) {
    onStoreInitialized(false);
}

void IAPControl::Purchase(std::string_view /*id*/, const ResultHandler& onPurchased) {
    onPurchased(false);
}

void IAPControl::RestorePurchases(const ResultHandler& /*onRestore*/) {}

std::string IAPControl::GetLocalizedPrice(std::string_view /*id*/) const {
    return {};
}

}  // namespace Korvo
