#include "framework/services/SafeBigInteger.h"

#include "framework/services/SafeInt.h"

namespace Korvo {

SafeBigInteger::SafeBigInteger(BigInteger value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(value);
}

BigInteger SafeBigInteger::Reset(const BigInteger& n) {
    rnd = SafeData::NewMask();
    fake = n + BigInteger(rnd);
    SafeData::Set(key, n, syncMode);
    return n;
}

BigInteger SafeBigInteger::Incr(const BigInteger& amount) {
    tmp = Get() + amount;
    rnd = SafeData::NewMask();
    fake = tmp + BigInteger(rnd);
    SafeData::Set(key, tmp, syncMode);
    return tmp;
}

}  // namespace Korvo
