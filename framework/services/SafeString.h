#pragma once

#include <string>

#include "framework/services/SafeData.h"

namespace Korvo {

/// A text value: in memory with `None`; otherwise it lives only in the store and is read
/// from it at every `Get`, so another writer's change is seen at once. Not masked.
class SafeString {
public:
    explicit SafeString(std::string value = {}, std::string key = {},
                        SafeData::SyncMode syncMode = SafeData::SyncMode::None);

    std::string Get() const;
    std::string Reset(std::string n);

private:
    std::string tmp;
    SafeData::SyncMode syncMode;
    std::string key;
};

}  // namespace Korvo
