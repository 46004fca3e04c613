#pragma once

#include "platform/scene/Component.h"

namespace Tallyplunk {

/// A screen widget of the cash-reward feature that waits, hidden, until the publisher's
/// service has opened. It starts by calling `Init` itself when the service is already open,
/// and otherwise registers with the bridge, which calls `Init` when the service opens.
///
/// Contract: `Init` first shows the widget's entity, then does its own work only once, so a
/// repeated call only shows it again.
class IHalvorenWidget : public Engine::Component {
public:
    virtual void Init() = 0;
};

}  // namespace Tallyplunk
