#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Tallyplunk {

/// A button that opens a panel of the panel table by id, without a backdrop, on the scene's
/// navigation controller. `onClosed` runs once each time a panel it opened has closed;
/// `onOpened` runs 0.1 s of game time after the click, unless that panel has closed by then.
class WidgetOpenPanel : public Engine::Component {
public:
    static void Describe(Engine::Fields<WidgetOpenPanel>& fields) {
        fields.Add("btnOpen", &WidgetOpenPanel::btnOpen);
        fields.Add("panelType", &WidgetOpenPanel::panelType);
        fields.Add("onOpened", &WidgetOpenPanel::onOpened);
        fields.Add("onClosed", &WidgetOpenPanel::onClosed);
        fields.Method("Click", &WidgetOpenPanel::Click);
        fields.Method("OnClick_Open", &WidgetOpenPanel::OnClick_Open);
    }

    Engine::Ref<Engine::UIButton> btnOpen;
    std::string panelType;
    Engine::EventDelegateList onOpened;
    Engine::EventDelegateList onClosed;

    void OnClick_Open();
    /// The same as a click, for bindings by name.
    void Click() { OnClick_Open(); }
    bool isEnabled() const;
    void SetIsEnabled(bool value);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
