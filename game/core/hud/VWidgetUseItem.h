#pragma once

#include <functional>

#include "framework/foundation/DataContext.h"
#include "framework/foundation/Relay.h"
#include "game/core/data/ProductInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"

namespace Engine {
class Entity;
class UIButton;
class UIProgressBar;
}  // namespace Engine

namespace Tallyplunk {

/// The board's button for one player item (bomb, or the shuffle, whose kind is levelUp). A
/// tap on the use button reports the item kind through `onUse`; the board decides whether
/// the item is used and spends it. The button follows the item's count through its binding
/// key ("ITEM_BOMB", "ITEM_LEVEL_UP"). Main thread only.
class VWidgetUseItem : public Engine::Component {
public:
    using Predicate = std::function<bool(ProductItemType)>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        // A component's data names its own type under "type", so the item kind is "itemType".
        fields.Add("itemType", &VWidgetUseItem::type);
        fields.Add("btnUse", &VWidgetUseItem::btnUse);
        fields.Add("widBadge", &VWidgetUseItem::widBadge);
        fields.Method("OnClick_Use", &VWidgetUseItem::OnClick_Use);
    }

    /// The board's "may an item be used now" test.
    void Init(Predicate predicate) { canUse = std::move(predicate); }
    Korvo::IRelayLink<ProductItemType>& onUse() { return _onUse.link(); }

    /// Reports the click; with the item owned, reports the use and dispatches `onUse`.
    void OnClick_Use();
    /// Refreshes the look from whether the item is owned.
    virtual void UpdateState() = 0;
    void OnValueChanged(const Korvo::Variant& newValue, const Korvo::Variant& oldValue);

    void Start() override;
    void OnDestroy() override;

    ProductItemType type = ProductItemType::bomb;
    Engine::Ref<Engine::UIButton> btnUse;
    Engine::Ref<Engine::Entity> widBadge;
    Predicate canUse = [](ProductItemType) { return true; };

protected:
    virtual void OnStart() {}
    virtual void OnItemCountChanged() {}
    bool Owned() const;

    Korvo::IDataProvider* data = nullptr;
    Korvo::Relay<ProductItemType> _onUse;

private:
    Korvo::DataContext<>::ValueChangedDelegate Listener();
};

/// The item button with an owned count: the use button while the item is owned, else a buy
/// button that opens the item-buy panel and uses the item at once after a purchase.
class WidgetUseItemN : public VWidgetUseItem {
public:
    /// Opens the item-buy panel for a product and calls `onClosed` when it closes, whatever
    /// its result. The panel layer installs it; without one the buy tap does nothing.
    using BuyPanelOpener = std::function<void(const ProductInfo& product, std::function<void()> onClosed)>;
    static inline BuyPanelOpener openItemBuy;

    static void Describe(Engine::Fields<WidgetUseItemN>& fields);

    void OnClick_Buy();
    void UpdateState() override;

    Engine::Ref<Engine::UIButton> btnBuy;

protected:
    void OnStart() override;
};

/// The item button that refills itself: while none is owned a bar fills over `duration`
/// seconds of play and then one item is granted.
class WidgetUseItemT : public VWidgetUseItem {
public:
    static void Describe(Engine::Fields<WidgetUseItemT>& fields);

    void UpdateState() override;
    void Update() override;

    Engine::Ref<Engine::UIProgressBar> barTimer;
    float duration = 180.0f;
    float elapsed = 0.0f;

protected:
    void OnStart() override { elapsed = 0.0f; }
    void OnItemCountChanged() override;
};

}  // namespace Tallyplunk
