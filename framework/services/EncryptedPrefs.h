#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvo {

/// The system's persistence format over the device's preference store: every value in the
/// clear under its key and, under the key + "_dbl_kv", an integrity tag: the MD5 hex of
/// "{key}_{type word}_{integrity key}_{value text}". A value whose tag is missing or wrong
/// reads as the caller's default, silently. Arrays are packed into tagged Base64 blocks
/// (little-endian; byte 0 the `ArrayType`); a block of the wrong shape logs
/// "[KORVO::EncryptedPrefs] {0}:: Corrupt preference file for {1}" and reads as empty.
///
/// The integrity key is the build's tag prefix followed by the per-install identifier, made
/// once per process at first use. Main thread only.
class EncryptedPrefs {
public:
    enum class ArrayType : std::uint8_t { Float = 0, Int32 = 1, Bool = 2, String = 3 };
    enum class ValueType {
        Unknown = 0,
        Float = 1,
        Int = 2,
        Bool = 3,
        String = 4,
        FloatArray = 5,
        IntArray = 6,
        BoolArray = 7,
        StringArray = 8
    };

    static constexpr std::string_view ENC_KEY_SUFFIX = "dbl_kv";

    /// The store holds both the key and its tag key.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Deletes every entry, tagged or not, the identifier entries included.
    static void DeleteAll();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::string SetString(std::string_view key, std::string_view value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static std::int32_t SetInt(std::string_view key, std::int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static float SetFloat(std::string_view key, float value);
    /// Stored as int 1 or 0; a valid stored int other than 1 reads as false.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static bool SetBool(std::string_view key, bool value);

    static std::vector<std::int32_t> GetIntArray(std::string_view key);
    static std::vector<std::int32_t> GetIntArray(std::string_view key,
                                                 const std::vector<std::int32_t>& defaultValue);
    static std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                 std::int32_t size);
    static std::vector<std::int32_t> SetIntArray(std::string_view key,
                                                 const std::vector<std::int32_t>& value);
    /// Appends `value` unless `unique` and already present; returns the resulting array.
    static std::vector<std::int32_t> AddIntArray(std::string_view key, std::int32_t value,
                                                 bool unique = false);

    static std::vector<float> GetFloatArray(std::string_view key);
    static std::vector<float> GetFloatArray(std::string_view key, const std::vector<float>& defaultValue);
    static std::vector<float> GetFloatArray(std::string_view key, float defaultValue, std::int32_t size);
    static std::vector<float> SetFloatArray(std::string_view key, const std::vector<float>& value);
    static std::vector<float> AddFloatArray(std::string_view key, float value, bool unique = false);

    static std::vector<bool> GetBoolArray(std::string_view key);
    static std::vector<bool> GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue);
    static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, std::int32_t size);
    static std::vector<bool> SetBoolArray(std::string_view key, const std::vector<bool>& value);

    static std::vector<std::string> GetStringArray(std::string_view key);
    static std::vector<std::string> GetStringArray(std::string_view key,
                                                   const std::vector<std::string>& defaultValue);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue,
                                                   std::int32_t size);
    /// Each text must be shorter than 256 UTF-16 units (its length takes one byte); a longer
    /// one throws `std::length_error` and nothing is written. Bytes of a text that are not
    /// well-formed UTF-8 are stored as U+FFFD. Returns `value` as given.
    static std::vector<std::string> SetStringArray(std::string_view key,
                                                   const std::vector<std::string>& value);
    static std::vector<std::string> AddStringArray(std::string_view key, std::string_view value,
                                                   bool unique = false);

    /// The kind that the value text `value` would have under `key`, judged by its tag.
    static ValueType GetValueType(std::string_view key, std::string_view value);
    static bool IsEncryptedKey(std::string_view key);
    /// The part of a tag key before "_dbl_kv".
    static std::string DecryptKey(std::string_view key);

    /// The tag key of `key`.
    static std::string TagKey(std::string_view key);
    /// The float's value text in tags: 7 significant digits, "1E-05" form beyond the range.
    static std::string FloatText(float value);

private:
    static const std::string& PrivateKey();
    static std::string Digest(std::string_view key, std::string_view typeWord, std::string_view valueText);
    static bool CheckEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText);
    static void SaveEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText);
    static std::vector<std::uint8_t> ReadBlock(std::string_view key);
    static void Corrupt(std::string_view operation, std::string_view key);
};

/// A flag on the plain store, without a tag.
class PrefsExtension {
public:
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace Korvo
