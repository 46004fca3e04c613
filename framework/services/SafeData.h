#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/BigInteger.h"

namespace Korvo {

/// The persistence behind the safe values, in three modes: memory only (`None`), a tagged
/// preference of the value's own type (`Normal`), or the value's text enciphered with the
/// framework key and fixed IV and kept as a tagged text (`Encrypt`). Anything missing,
/// tampered with, undecipherable or unparsable reads as the caller's value; nothing logs.
///
/// Stored texts: ints and big integers in decimal, bools "1"/"0" (Encrypt) or int 1/0
/// (Normal), floats in their 7-digit form, doubles as "0.000", texts as they are.
class SafeData {
public:
    enum class SyncMode { None = 0, Normal = 1, Encrypt = 2 };

    static std::int32_t Get(std::string_view key, std::int32_t value, SyncMode mode);
    static bool Get(std::string_view key, bool value, SyncMode mode);
    static float Get(std::string_view key, float value, SyncMode mode);
    static double Get(std::string_view key, double value, SyncMode mode);
    static BigInteger Get(std::string_view key, const BigInteger& value, SyncMode mode);
    static std::string Get(std::string_view key, const std::string& value, SyncMode mode);
    static std::string Get(std::string_view key, const char* value, SyncMode mode) {
        return Get(key, std::string(value), mode);
    }

    static void Set(std::string_view key, std::int32_t value, SyncMode mode);
    static void Set(std::string_view key, bool value, SyncMode mode);
    static void Set(std::string_view key, float value, SyncMode mode);
    static void Set(std::string_view key, double value, SyncMode mode);
    static void Set(std::string_view key, const BigInteger& value, SyncMode mode);
    static void Set(std::string_view key, const std::string& value, SyncMode mode);
    static void Set(std::string_view key, const char* value, SyncMode mode) {
        Set(key, std::string(value), mode);
    }

    /// A new masking offset: positive, never 0, from the shared gameplay generator.
    static std::int32_t NewMask();
    /// The "0.000" text of a double.
    static std::string DoubleText(double value);

private:
    static std::string ReadEnciphered(std::string_view key, const std::string& defaultText);
    static void WriteEnciphered(std::string_view key, const std::string& text);
};

}  // namespace Korvo
