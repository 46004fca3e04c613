/*
 * Sends the reads and writes of a text value either to the member `tmp` or to SafeData under
 * `key`, as `syncMode` decides.
 */
#include "framework/services/SafeString.h"

#include "framework/services/SafeInt.h"

namespace Korvo {

SafeString::SafeString(std::string value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    // The parameter `key` has already been moved from, so the member must be read here.
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(std::move(value));
}

std::string SafeString::Get() const {
    if (syncMode != SafeData::SyncMode::None)
        return SafeData::Get(key, std::string(), syncMode);
    return tmp;
}

std::string SafeString::Reset(std::string n) {
    if (syncMode != SafeData::SyncMode::None)
        SafeData::Set(key, n, syncMode);
    else
        tmp = n;
    return n;
}

}  // namespace Korvo
