#include "framework/services/SafeBool.h"

#include "framework/services/SafeInt.h"

namespace Korvo {

SafeBool::SafeBool(bool value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(value);
}

bool SafeBool::Reset(bool isTrue) {
    rnd = SafeData::NewMask();
    fake = isTrue ? rnd : -1;
    SafeData::Set(key, isTrue, syncMode);
    return isTrue;
}

bool SafeBool::Toggle() {
    tmp = !Get();
    rnd = SafeData::NewMask();
    fake = tmp ? rnd : -1;
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Korvo
