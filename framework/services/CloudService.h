#pragma once

#include <string>
#include <string_view>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Delegate.h"

namespace Korvo {

/// Cloud saving of the player's data. No cloud service is connected in this edition: saving
/// and loading do nothing, and a load never answers.
class CloudService : public SingletonMB<CloudService> {
public:
    using LoadedHandler = Engine::Delegate<void(const std::string& data)>;

    void Save(std::string_view data, float syncDelay = 5.0f);
    void Load(const LoadedHandler& onLoaded);

    bool WantsUpdates() const override { return false; }

    bool isDirty = false;
    std::string lastSavedData;
};

}  // namespace Korvo
