#include "framework/services/SafeData.h"

#include <optional>

#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/Formatter.h"
#include "framework/foundation/MathUtil.h"
#include "framework/foundation/NumberText.h"
#include "framework/services/EncryptedPrefs.h"

namespace Korvo {
namespace {

// Scrambler constants of the masking offsets.
constexpr std::int32_t maskLow = 1031;
constexpr std::int32_t maskHigh = 7919;
constexpr std::int32_t maskAddend = 17;

std::optional<BigInteger> ParseBig(std::string_view text) {
    try {
        return BigInteger::Parse(NumberText::Trim(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::int32_t SafeData::NewMask() {
    return MathUtil::RandomRange(maskLow, maskHigh) + maskAddend;
}

std::string SafeData::DoubleText(double value) {
    return Formatter::FormatDouble(value, "0.000");
}

std::string SafeData::ReadEnciphered(std::string_view key, const std::string& defaultText) {
    std::string stored = EncryptedPrefs::GetString(key, "");
    if (stored.empty())
        return defaultText;
    try {
        return ConvertUtil::DecryptData(stored, ConvertUtil::KORVO_AES_IV(), false);
    } catch (const std::exception&) {
        return defaultText;
    }
}

void SafeData::WriteEnciphered(std::string_view key, const std::string& text) {
    std::string cipher;
    try {
        cipher = ConvertUtil::EncryptData(text, ConvertUtil::KORVO_AES_IV(), false);
    } catch (const std::exception&) {
        cipher.clear();
    }
    EncryptedPrefs::SetString(key, cipher);
}

std::int32_t SafeData::Get(std::string_view key, std::int32_t value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return EncryptedPrefs::GetInt(key, value);
        case SyncMode::Encrypt:
            return NumberText::TryParseInt32(ReadEnciphered(key, TextForm(value))).value_or(value);
        default:
            return value;
    }
}

bool SafeData::Get(std::string_view key, bool value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return EncryptedPrefs::GetBool(key, value);
        case SyncMode::Encrypt: {
            auto parsed = NumberText::TryParseInt32(ReadEnciphered(key, value ? "1" : "0"));
            return parsed ? *parsed == 1 : value;
        }
        default:
            return value;
    }
}

float SafeData::Get(std::string_view key, float value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return EncryptedPrefs::GetFloat(key, value);
        case SyncMode::Encrypt:
            return NumberText::TryParseFloat(ReadEnciphered(key, EncryptedPrefs::FloatText(value)))
                .value_or(value);
        default:
            return value;
    }
}

double SafeData::Get(std::string_view key, double value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return NumberText::TryParseDouble(EncryptedPrefs::GetString(key, DoubleText(value)))
                .value_or(value);
        case SyncMode::Encrypt:
            return NumberText::TryParseDouble(ReadEnciphered(key, DoubleText(value))).value_or(value);
        default:
            return value;
    }
}

BigInteger SafeData::Get(std::string_view key, const BigInteger& value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return ParseBig(EncryptedPrefs::GetString(key, value.ToString())).value_or(value);
        case SyncMode::Encrypt:
            return ParseBig(ReadEnciphered(key, value.ToString())).value_or(value);
        default:
            return value;
    }
}

std::string SafeData::Get(std::string_view key, const std::string& value, SyncMode mode) {
    switch (mode) {
        case SyncMode::Normal:
            return EncryptedPrefs::GetString(key, value);
        case SyncMode::Encrypt:
            return ReadEnciphered(key, value);
        default:
            return value;
    }
}

void SafeData::Set(std::string_view key, std::int32_t value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetInt(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, TextForm(value));
}

void SafeData::Set(std::string_view key, bool value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetBool(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, value ? "1" : "0");
}

void SafeData::Set(std::string_view key, float value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetFloat(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, EncryptedPrefs::FloatText(value));
}

void SafeData::Set(std::string_view key, double value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetString(key, DoubleText(value));
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, DoubleText(value));
}

void SafeData::Set(std::string_view key, const BigInteger& value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetString(key, value.ToString());
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, value.ToString());
}

void SafeData::Set(std::string_view key, const std::string& value, SyncMode mode) {
    if (mode == SyncMode::Normal)
        EncryptedPrefs::SetString(key, value);
    else if (mode == SyncMode::Encrypt)
        WriteEnciphered(key, value);
}

}  // namespace Korvo
