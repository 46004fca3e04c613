#include "framework/services/SafeFloat.h"

#include <cmath>

#include "framework/services/SafeInt.h"

namespace Korvo {

SafeFloat::SafeFloat(float value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(value);
}

std::int32_t SafeFloat::Units(float n) const {
    return static_cast<std::int32_t>(std::nearbyint(n * static_cast<float>(precision)));
}

std::int32_t SafeFloat::QueueSum() const {
    std::int32_t sum = 0;
    for (std::int32_t i = 0; i <= queueIndex; ++i)
        sum = WrapAdd(sum, queue[static_cast<std::size_t>(i)]);
    return sum;
}

float SafeFloat::Get() const {
    return static_cast<float>(WrapSub(fake, rnd)) / static_cast<float>(precision);
}

float SafeFloat::Reset(float n) {
    queue = {};
    queue[0] = Units(n);
    queueIndex = 0;
    rnd = SafeData::NewMask();
    tmp = QueueSum();
    fake = WrapAdd(tmp, rnd);
    SafeData::Set(key, n, syncMode);
    return n;
}

float SafeFloat::Incr(float n) {
    std::int32_t a = Units(n);
    if (queueIndex < 9) {
        ++queueIndex;
        queue[static_cast<std::size_t>(queueIndex)] = a;
    } else {
        queue[0] = QueueSum();
        queue[1] = a;
        queueIndex = 1;
        rnd = SafeData::NewMask();
    }
    tmp = QueueSum();
    fake = WrapAdd(tmp, rnd);
    float value = static_cast<float>(tmp) / static_cast<float>(precision);
    SafeData::Set(key, value, syncMode);
    return value;
}

bool SafeFloat::Equal(float n) const {
    return WrapSub(fake, rnd) == Units(n);
}

void SafeFloat::SetPrecision(std::int32_t newPrecision) {
    float value = Get();
    precision = newPrecision;
    Reset(value);
}

}  // namespace Korvo
