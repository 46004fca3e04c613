/*
 * Wraps a store purchase or restore between two shared steps: BeginStoreWait puts up the waiting
 * panel and the blocker, and EndStoreWait takes the blocker down once the store has answered. Run
 * and Restore hand the store a lambda that holds its own copies of the handles and of onDone, so
 * nothing in it depends on their stack frames. The handles are resolved again when the answer
 * comes.
 */
#include "game/screens/commerce/NoAdsPurchase.h"

#include "framework/services/AdControl.h"
#include "framework/services/IAPControl.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameData.h"
#include "game/screens/commerce/PanelCompleteBuy.h"
#include "game/screens/commerce/PanelStoreLoading.h"

namespace Tallyplunk {

namespace {

using Navigation = Engine::Ref<Korvo::UINavigationController>;
using Panel = Engine::Ref<Korvo::UIPanelController>;

// The common end of a store call: the blocker off, and on failure the waiting panel's notice.
// False when the scene has gone meanwhile.
bool EndStoreWait(const Navigation& navigation, const Panel& waiting, bool success) {
    Korvo::UINavigationController* nav = navigation.Get();
    if (nav == nullptr)
        return false;
    // The blocker comes off on both outcomes, since the failure notice needs the player's press to
    // close.
    nav->ToggleBlockerPanel(false);
    if (success) {
        if (Korvo::UIPanelController* panel = waiting.Get())
            nav->PopPanel(panel);
    } else if (auto* loading = dynamic_cast<PanelStoreLoading*>(waiting.Get())) {
        // If the waiting panel is gone or of another type the cast gives null and no notice
        // appears, yet the result is still true and onDone still runs.
        loading->OnFailed();
    }
    return true;
}

Panel BeginStoreWait(Korvo::UINavigationController& navigation) {
    Panel waiting(navigation.PushPanel("store_loading"));
    navigation.ToggleBlockerPanel(true);
    return waiting;
}

}  // namespace

void NoAdsPurchase::Run(Korvo::UINavigationController* navigation, const Done& onDone) {
    if (navigation == nullptr)
        return;
    Panel waiting = BeginStoreWait(*navigation);
    Navigation nav(navigation);
    auto answer = [nav, waiting, onDone](bool success) {
        if (!EndStoreWait(nav, waiting, success))
            return;
        if (success) {
            // Stored before onDone is called, so a screen's own step already finds no-ads set.
            GameData::instance().SetPurchasedNoAds();
            Korvo::AdControl::instance().HideBanner(true);
            // No null check is needed on nav: EndStoreWait returned true only after resolving it.
            Korvo::UIPanelController* notice = nav->PushPanel("complete_buy");
            if (auto* complete = dynamic_cast<PanelCompleteBuy*>(notice))
                complete->Init();
        }
        if (onDone)
            onDone(success);
    };
    Korvo::IAPControl::instance().Purchase("no_ads", Korvo::IAPControl::ResultHandler::Lambda(answer));
}

void NoAdsPurchase::Restore(Korvo::UINavigationController* navigation, const Done& onDone) {
    if (navigation == nullptr)
        return;
    Panel waiting = BeginStoreWait(*navigation);
    Navigation nav(navigation);
    auto answer = [nav, waiting, onDone](bool success) {
        // EndStoreWait must stay on the left of the &&: with the operands swapped, an empty onDone
        // would skip it and leave the blocker up.
        if (EndStoreWait(nav, waiting, success) && onDone)
            onDone(success);
    };
    Korvo::IAPControl::instance().RestorePurchases(Korvo::IAPControl::ResultHandler::Lambda(answer));
}

}  // namespace Tallyplunk
