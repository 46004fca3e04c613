#pragma once

#include <cstdint>
#include <string>

#include "framework/services/SafeData.h"

namespace Korvo {

/// A flag held masked: the offset itself stands for true and −1 for false (an offset is never
/// −1). Synced like `SafeInt`; stored as int 1 or 0 in the `Normal` mode.
class SafeBool {
public:
    explicit SafeBool(bool value = false, std::string key = {},
                      SafeData::SyncMode syncMode = SafeData::SyncMode::None);
    SafeBool(std::string key, SafeData::SyncMode syncMode) : SafeBool(false, std::move(key), syncMode) {}

    bool Get() const { return rnd == fake; }
    bool Reset(bool isTrue);
    /// Flips the flag and returns the new value.
    bool Toggle();

private:
    std::int32_t rnd = 0;
    std::int32_t fake = -1;
    bool tmp = false;
    SafeData::SyncMode syncMode;
    std::string key;
};

}  // namespace Korvo
