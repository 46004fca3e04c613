#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace Tallyplunk {

/// A screen widget of the cash-reward feature that waits, hidden, until the publisher's
/// service has opened. It starts by calling `Init` itself when the service is already open,
/// and otherwise registers with the bridge, which calls `Init` when the service opens.
///
/// Contract: `Init` first shows the widget's entity, then does its own work only once, so a
/// repeated call only shows it again (`ShowAndClaimFirstInit` does both halves).
class IHalvorenWidget : public Engine::Component {
public:
    virtual void Init() = 0;

    /// True once `Init` has done the widget's own work.
    bool isInitialized = false;

    void Start() override;

protected:
    /// Shows the widget's entity; true only on the first call, when the widget's own
    /// initialisation is due.
    bool ShowAndClaimFirstInit();
    /// Pushes `panelId` while the service is available, else the feature's error panel.
    static void PushPanelOrError(std::string_view panelId);
};

}  // namespace Tallyplunk
