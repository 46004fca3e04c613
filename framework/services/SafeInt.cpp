#include "framework/services/SafeInt.h"

#include <stdexcept>

namespace Korvo {

void CheckSafeKey(const std::string& key, SafeData::SyncMode syncMode) {
    if (syncMode != SafeData::SyncMode::None && key.empty())
        throw std::invalid_argument("a synced safe value needs a key");
}

SafeInt::SafeInt(std::int32_t value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(value);
}

std::int32_t SafeInt::Get() const {
    return WrapSub(fake, rnd);
}

std::int32_t SafeInt::Reset(std::int32_t n) {
    rnd = SafeData::NewMask();
    fake = WrapAdd(n, rnd);
    SafeData::Set(key, n, syncMode);
    return n;
}

std::int32_t SafeInt::Incr(std::int32_t amount) {
    tmp = WrapAdd(Get(), amount);
    rnd = SafeData::NewMask();
    fake = WrapAdd(tmp, rnd);
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Korvo
