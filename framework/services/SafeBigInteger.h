#pragma once

#include <cstdint>
#include <string>

#include "framework/foundation/BigInteger.h"
#include "framework/services/SafeData.h"

namespace Korvo {

/// A big integer held shifted by a random offset, synced like `SafeInt`; stored as decimal text.
class SafeBigInteger {
public:
    explicit SafeBigInteger(BigInteger value = {}, std::string key = {},
                            SafeData::SyncMode syncMode = SafeData::SyncMode::None);
    SafeBigInteger(std::string key, SafeData::SyncMode syncMode)
        : SafeBigInteger(BigInteger(), std::move(key), syncMode) {}

    BigInteger Get() const { return fake - BigInteger(rnd); }
    BigInteger Reset(const BigInteger& n);
    BigInteger Incr(const BigInteger& amount);

private:
    std::int32_t rnd = 0;
    BigInteger fake;
    BigInteger tmp;
    SafeData::SyncMode syncMode;
    std::string key;
};

}  // namespace Korvo
