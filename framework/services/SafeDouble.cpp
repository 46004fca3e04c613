#include "framework/services/SafeDouble.h"

#include "framework/foundation/NumberText.h"
#include "framework/services/SafeInt.h"

namespace Korvo {

SafeDouble::SafeDouble(double value, std::string key, SafeData::SyncMode syncMode)
    : syncMode(syncMode), key(std::move(key)) {
    CheckSafeKey(this->key, syncMode);
    if (syncMode != SafeData::SyncMode::None)
        value = SafeData::Get(this->key, value, syncMode);
    Reset(value);
}

double SafeDouble::Get() const {
    auto whole = static_cast<std::int64_t>(WrapSub(fake, rnd));
    return static_cast<double>(whole * 1000 + p) / 1000.0;
}

double SafeDouble::Reset(double n) {
    // The "0.000" text is the rounding that is stored, so the split is taken from it.
    std::string text = SafeData::DoubleText(n);
    bool negative = !text.empty() && text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    std::size_t point = digits.find('.');
    std::int64_t whole = NumberText::ParseInt64(digits.substr(0, point));
    std::int32_t thousandths = NumberText::ParseInt32(digits.substr(point + 1));
    auto magnitude = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole)));
    tmp = negative ? WrapSub(0, magnitude) : magnitude;
    p = negative ? -thousandths : thousandths;
    rnd = SafeData::NewMask();
    fake = WrapAdd(tmp, rnd);
    double held = Get();
    SafeData::Set(key, held, syncMode);
    return held;
}

}  // namespace Korvo
