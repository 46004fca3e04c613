/*
 * Stores typed values in the device's preference store with a digest beside each one, and hands a
 * value back only while its digest still matches. Scalar setters write the value and then its tag;
 * getters look for both entries, read the value, rebuild its text form and compare digests. Arrays
 * are packed into one text and go through SetString and GetString, so a single string tag covers
 * the whole array. Setter and getter must agree on type word and text form, or the value reads as
 * the default. The digests share an integrity key that is made on first use and kept in world
 * state.
 */
#include "framework/services/EncryptedPrefs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "BuildSettings.h"
#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/Formatter.h"
#include "framework/foundation/Utf8.h"
#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Korvo {
namespace {

using Engine::Preferences;
using Bytes = std::vector<std::uint8_t>;

// Blocks hold their numbers little-endian on every processor: the four bytes are written and
// read by shifting, so no byte-order correction is needed.
void ConvertTo4Bytes(Bytes& block, std::uint32_t bits) {
    // The lowest byte goes first: 0x01020304 is appended as 04 03 02 01. ConvertFrom4Bytes reads
    // in the same order, and stored blocks depend on both staying alike.
    for (int i = 0; i < 4; ++i)
        block.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

// Indexing is unchecked, so four bytes must exist from `at` on; the array readers test the block's
// size before they call this.
std::uint32_t ConvertFrom4Bytes(const Bytes& block, std::size_t at) {
    std::uint32_t bits = 0;
    // Each byte is widened to unsigned 32 bits before the shift, so the top byte never moves into
    // the sign bit of an int.
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(block[at + static_cast<std::size_t>(i)]) << (8 * i);
    return bits;
}

void ConvertInt32ToBytes(Bytes& block, std::int32_t value) {
    ConvertTo4Bytes(block, static_cast<std::uint32_t>(value));
}
// The float's bit pattern is stored, not its decimal text, so an array element comes back exactly,
// including negative zero.
void ConvertFloatToBytes(Bytes& block, float value) {
    ConvertTo4Bytes(block, std::bit_cast<std::uint32_t>(value));
}
std::int32_t ConvertBytesToInt32(const Bytes& block, std::size_t at) {
    return static_cast<std::int32_t>(ConvertFrom4Bytes(block, at));
}
float ConvertBytesToFloat(const Bytes& block, std::size_t at) {
    return std::bit_cast<float>(ConvertFrom4Bytes(block, at));
}

std::string Base64(const Bytes& block) {
    return Engine::Crypto::Base64Encode(block);
}

// Turns the decoder's exception into an empty result, because text that is not Base64 is an
// expected case here: a damaged block, or an ordinary string that GetValueType tries out.
std::optional<Bytes> FromBase64(std::string_view text) {
    try {
        return Engine::Crypto::Base64Decode(text);
    } catch (const Engine::CryptoError&) {
        return std::nullopt;
    }
}

// UTF-16 units of one UTF-8 character starting with `lead`, and its byte length.
std::size_t Utf16Units(unsigned char lead) {
    // Characters from U+10000 up take four bytes in UTF-8, with a lead byte of 0xF0 or more, and a
    // surrogate pair in UTF-16; the others take one unit.
    return lead >= 0xF0 ? 2 : 1;
}
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    // A continuation byte (0x80 to 0xBF) in the lead position counts as one byte, so a walk over
    // the text always moves forward.
    return 1;
}

// Looks at lead bytes only and so expects well-formed text. A one-byte, a two-byte and a four-byte
// character together give 1 + 1 + 2 = 4 units over 7 bytes.
std::size_t CountUtf16(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        units += Utf16Units(lead);
        i += Utf8Length(lead);
    }
    return units;
}

// The bytes of the next `units` UTF-16 units of `text` from `at`; nullopt when the text ends
// first or the count ends inside a character.
std::optional<std::size_t> BytesForUnits(std::string_view text, std::size_t at, std::size_t units) {
    std::size_t i = at;
    while (units > 0) {
        if (i >= text.size())
            return std::nullopt;
        auto lead = static_cast<unsigned char>(text[i]);
        std::size_t u = Utf16Units(lead);
        // One unit left before a four-byte character means the count would split its surrogate
        // pair, so the stored length cannot belong to this text.
        if (u > units)
            return std::nullopt;
        units -= u;
        i += Utf8Length(lead);
    }
    // The last step trusts the lead byte's length and may pass the end when the text breaks off
    // inside a character.
    if (i > text.size())
        return std::nullopt;
    return i - at;
}

// The integrity key, empty until PrivateKey first builds it.
struct KeyState {
    std::optional<std::string> privateKey;
};

KeyState& State() {
    return Engine::WorldState<KeyState>::Get();
}

}  // namespace

// Every tag depends on this key: if the tag prefix or the device identifier changes, the tags
// already stored stop matching and their values read as defaults. The reference points into the
// world state, so it is meant for immediate use.
const std::string& EncryptedPrefs::PrivateKey() {
    auto& state = State();
    if (!state.privateKey)
        state.privateKey = std::string(BuildSettings::tagPrefix) + DeviceUtil::GetUniqueIdentifier();
    return *state.privateKey;
}

// The key "score" gets the tag key "score_dbl_kv".
std::string EncryptedPrefs::TagKey(std::string_view key) {
    return Formatter::Format("{0}_{1}", {std::string(key), std::string(ENC_KEY_SUFFIX)});
}

std::string EncryptedPrefs::FloatText(float value) {
    return Formatter::FormatFloat(value, {});
}

// The order of the parts, the separators and the type words belong to the stored format; changing
// one invalidates the existing tags. SetInt("lives", 5) digests "lives_int_", the integrity key
// and "_5". Since the type word is included, the same digits saved as a string get another tag.
std::string EncryptedPrefs::Digest(std::string_view key, std::string_view typeWord,
                                   std::string_view valueText) {
    return ConvertUtil::MD5Sum(Formatter::Format(
        "{0}_{1}_{2}_{3}", {std::string(key), std::string(typeWord), PrivateKey(), std::string(valueText)}));
}

// Rebuilds the digest from the value just read and compares it with the stored one; a missing tag
// counts as a failed check.
bool EncryptedPrefs::CheckEncryption(std::string_view key, std::string_view typeWord,
                                     std::string_view valueText) {
    std::string tagKey = TagKey(key);
    if (!Preferences::HasKey(tagKey))
        return false;
    return Preferences::GetString(tagKey) == Digest(key, typeWord, valueText);
}

void EncryptedPrefs::SaveEncryption(std::string_view key, std::string_view typeWord,
                                    std::string_view valueText) {
    Preferences::SetString(TagKey(key), Digest(key, typeWord, valueText));
}

namespace {

// A typed array block is stored as the tagged text of its Base64.
void SaveBytes(std::string_view key, const Bytes& block) {
    // Going through SetString gives the block a "string" tag, which is why ReadBlock fetches it
    // with GetString.
    EncryptedPrefs::SetString(key, Base64(block));
}

}  // namespace

bool EncryptedPrefs::HasKey(std::string_view key) {
    // A plain preference without a tag counts as absent, so the getters return their default for
    // it before reading the value.
    return Preferences::HasKey(key) && Preferences::HasKey(TagKey(key));
}

void EncryptedPrefs::DeleteKey(std::string_view key) {
    Preferences::DeleteKey(key);
    // The tag has to go too: GetValueType looks for the tag alone and would still consider the
    // deleted key.
    Preferences::DeleteKey(TagKey(key));
}

void EncryptedPrefs::DeleteAll() {
    Preferences::DeleteAll();
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!HasKey(key))
        return std::string(defaultValue);
    std::string value = Preferences::GetString(key);
    return CheckEncryption(key, "string", value) ? value : std::string(defaultValue);
}

std::string EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    SaveEncryption(key, "string", value);
    return std::string(value);
}

std::int32_t EncryptedPrefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    if (!HasKey(key))
        return defaultValue;
    std::int32_t value = Preferences::GetInt(key);
    // The value is turned back into text the same way SetInt did it. A number saved by SetFloat
    // fails here, as its tag was made with the word "float".
    return CheckEncryption(key, "int", TextForm(value)) ? value : defaultValue;
}

std::int32_t EncryptedPrefs::SetInt(std::string_view key, std::int32_t value) {
    Preferences::SetInt(key, value);
    SaveEncryption(key, "int", TextForm(value));
    return value;
}

float EncryptedPrefs::GetFloat(std::string_view key, float defaultValue) {
    if (!HasKey(key))
        return defaultValue;
    float value = Preferences::GetFloat(key);
    // FloatText must stay the same for saving and checking, since a different rendering of the
    // same number gives a different digest.
    return CheckEncryption(key, "float", FloatText(value)) ? value : defaultValue;
}

float EncryptedPrefs::SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(key, value);
    SaveEncryption(key, "float", FloatText(value));
    return value;
}

bool EncryptedPrefs::GetBool(std::string_view key, bool defaultValue) {
    if (!HasKey(key))
        return defaultValue;
    // The default travels through GetInt as 1 or 0, so a failing tag still yields the caller's
    // default: true becomes 1, and 1 == 1 gives true.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool EncryptedPrefs::SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
    return value;
}

// Only logs; the calling reader returns its own empty result afterwards. `operation` is the name
// of that reader.
void EncryptedPrefs::Corrupt(std::string_view operation, std::string_view key) {
    Engine::Log::Error(Formatter::Format("[KORVO::EncryptedPrefs] {0}:: Corrupt preference file for {1}",
                                         {std::string(operation), std::string(key)}));
}

std::vector<std::uint8_t> EncryptedPrefs::ReadBlock(std::string_view key) {
    // A failing tag reads as "", which decodes to no bytes and so reports the block as corrupt.
    return FromBase64(GetString(key, "")).value_or(Bytes{});
}

std::vector<std::int32_t> EncryptedPrefs::GetIntArray(std::string_view key) {
    if (!HasKey(key))
        return {};
    Bytes block = ReadBlock(key);
    // A good block is one type byte plus four bytes per element: three ints make 13 bytes, and 13
    // % 4 is 1. An empty block, which is what a failed tag or bad Base64 produces, gives 0 and is
    // reported.
    if (block.size() % 4 != 1) {
        Corrupt("GetIntArray", key);
        return {};
    }
    std::vector<std::int32_t> values;
    // Starts at 1 to step over the type byte.
    for (std::size_t at = 1; at < block.size(); at += 4)
        values.push_back(ConvertBytesToInt32(block, at));
    return values;
}

std::vector<std::int32_t> EncryptedPrefs::GetIntArray(std::string_view key,
                                                      const std::vector<std::int32_t>& defaultValue) {
    // The default serves only an absent key. A key that is present but damaged gives an empty
    // array, not the default; the other array overloads with defaults behave alike.
    return HasKey(key) ? GetIntArray(key) : defaultValue;
}

// `size` must not be negative, because it is converted to an unsigned length for the default
// array.
std::vector<std::int32_t> EncryptedPrefs::GetIntArray(std::string_view key, std::int32_t defaultValue,
                                                      std::int32_t size) {
    return HasKey(key) ? GetIntArray(key)
                       : std::vector<std::int32_t>(static_cast<std::size_t>(size), defaultValue);
}

std::vector<std::int32_t> EncryptedPrefs::SetIntArray(std::string_view key,
                                                      const std::vector<std::int32_t>& value) {
    // The array {7, -1} becomes 01, 07 00 00 00, FF FF FF FF. An empty array is stored as the type
    // byte alone, which reads back as empty without an error.
    Bytes block{static_cast<std::uint8_t>(ArrayType::Int32)};
    for (std::int32_t v : value)
        ConvertInt32ToBytes(block, v);
    SaveBytes(key, block);
    return value;
}

std::vector<std::int32_t> EncryptedPrefs::AddIntArray(std::string_view key, std::int32_t value, bool unique) {
    // The whole array is read, extended and written again. If the stored block is damaged it reads
    // as empty, so the new array holds just `value` and replaces it.
    auto values = GetIntArray(key);
    if (unique && std::find(values.begin(), values.end(), value) != values.end())
        return values;
    values.push_back(value);
    return SetIntArray(key, values);
}

std::vector<float> EncryptedPrefs::GetFloatArray(std::string_view key) {
    if (!HasKey(key))
        return {};
    Bytes block = ReadBlock(key);
    // The same size rule as for ints: one type byte, then four bytes per float.
    if (block.size() % 4 != 1) {
        Corrupt("GetFloatArray", key);
        return {};
    }
    std::vector<float> values;
    for (std::size_t at = 1; at < block.size(); at += 4)
        values.push_back(ConvertBytesToFloat(block, at));
    return values;
}

std::vector<float> EncryptedPrefs::GetFloatArray(std::string_view key,
                                                 const std::vector<float>& defaultValue) {
    return HasKey(key) ? GetFloatArray(key) : defaultValue;
}

std::vector<float> EncryptedPrefs::GetFloatArray(std::string_view key, float defaultValue,
                                                 std::int32_t size) {
    return HasKey(key) ? GetFloatArray(key)
                       : std::vector<float>(static_cast<std::size_t>(size), defaultValue);
}

std::vector<float> EncryptedPrefs::SetFloatArray(std::string_view key, const std::vector<float>& value) {
    Bytes block{static_cast<std::uint8_t>(ArrayType::Float)};
    for (float v : value)
        ConvertFloatToBytes(block, v);
    SaveBytes(key, block);
    return value;
}

std::vector<float> EncryptedPrefs::AddFloatArray(std::string_view key, float value, bool unique) {
    auto values = GetFloatArray(key);
    // The comparison is ==, so 0.0 and -0.0 count as the same value, while a NaN equals nothing
    // and is appended each time.
    if (unique && std::find(values.begin(), values.end(), value) != values.end())
        return values;
    values.push_back(value);
    return SetFloatArray(key, values);
}

std::vector<bool> EncryptedPrefs::GetBoolArray(std::string_view key) {
    if (!HasKey(key))
        return {};
    Bytes block = ReadBlock(key);
    // The type byte and the four-byte count need five bytes; a shorter block has no readable
    // count. Passing this test also keeps the subtraction of 5 below from wrapping.
    if (block.size() <= 4) {
        Corrupt("GetBoolArray", key);
        return {};
    }
    auto count = ConvertBytesToInt32(block, 1);
    // The count must fit the bits that follow it: a damaged or foreign block must not make
    // the reader allocate for billions of flags.
    if (count < 0 || (static_cast<std::size_t>(count) + 7) / 8 > block.size() - 5) {
        Corrupt("GetBoolArray", key);
        return {};
    }
    std::vector<bool> values(static_cast<std::size_t>(count), false);
    // Flags are packed eight to a byte, lowest bit first, after the five leading bytes: flag 9 is
    // bit 1 of byte 6.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = ((block[5 + i / 8] >> (i % 8)) & 1u) != 0;
    return values;
}

std::vector<bool> EncryptedPrefs::GetBoolArray(std::string_view key, const std::vector<bool>& defaultValue) {
    return HasKey(key) ? GetBoolArray(key) : defaultValue;
}

std::vector<bool> EncryptedPrefs::GetBoolArray(std::string_view key, bool defaultValue, std::int32_t size) {
    return HasKey(key) ? GetBoolArray(key) : std::vector<bool>(static_cast<std::size_t>(size), defaultValue);
}

std::vector<bool> EncryptedPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& value) {
    Bytes block{static_cast<std::uint8_t>(ArrayType::Bool)};
    ConvertInt32ToBytes(block, static_cast<std::int32_t>(value.size()));
    // Rounds up to whole bytes: ten flags need two, so the block has 7 bytes. The new bytes are
    // zero, so the loop below only has to set the true flags. The count is stored because the byte
    // total alone cannot tell nine flags from ten.
    block.resize(5 + (value.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < value.size(); ++i)
        if (value[i])
            block[5 + i / 8] = static_cast<std::uint8_t>(block[5 + i / 8] | (1u << (i % 8)));
    SaveBytes(key, block);
    return value;
}

// Reads what SetStringArray wrote: a Base64 header with the type byte and one length per text, a
// bar, then the texts joined without separators. The lengths alone tell where each text ends.
std::vector<std::string> EncryptedPrefs::GetStringArray(std::string_view key) {
    if (!HasKey(key))
        return {};
    std::string stored = GetString(key, "");
    // The first bar is the separator even when the texts contain bars, because Base64 has no such
    // character. The shortest header, a single byte, already takes four Base64 characters, hence
    // the limit of 4. A failed tag reads as "" and ends here as well.
    std::size_t bar = stored.find('|');
    if (bar == std::string::npos || bar < 4) {
        Corrupt("GetStringArray", key);
        return {};
    }
    auto header = FromBase64(std::string_view(stored).substr(0, bar));
    if (!header || header->empty()) {
        Corrupt("GetStringArray", key);
        return {};
    }
    std::string_view texts = std::string_view(stored).substr(bar + 1);
    std::vector<std::string> values;
    std::size_t at = 0;
    // Byte 0 is the type, so text number n has its length in byte n + 1. If one length does not
    // fit, the texts already read are dropped too and the result is empty.
    for (std::size_t i = 1; i < header->size(); ++i) {
        auto length = BytesForUnits(texts, at, (*header)[i]);
        if (!length) {
            Corrupt("GetStringArray", key);
            return {};
        }
        values.emplace_back(texts.substr(at, *length));
        at += *length;
    }
    return values;
}

std::vector<std::string> EncryptedPrefs::GetStringArray(std::string_view key,
                                                        const std::vector<std::string>& defaultValue) {
    return HasKey(key) ? GetStringArray(key) : defaultValue;
}

std::vector<std::string> EncryptedPrefs::GetStringArray(std::string_view key, std::string_view defaultValue,
                                                        std::int32_t size) {
    return HasKey(key) ? GetStringArray(key)
                       : std::vector<std::string>(static_cast<std::size_t>(size), std::string(defaultValue));
}

std::vector<std::string> EncryptedPrefs::SetStringArray(std::string_view key,
                                                        const std::vector<std::string>& value) {
    // For the texts "ab" and "c" the header bytes are 3, 2, 1, and the stored string is
    // "AwIB|abc".
    Bytes header{static_cast<std::uint8_t>(ArrayType::String)};
    std::string texts;
    for (const auto& given : value) {
        // The lengths count UTF-16 units, so a text must be whole characters: one cut short
        // would shift every text after it when read back.
        const std::string text = Utf8::WellFormed(given);
        std::size_t units = CountUtf16(text);
        if (units > 255)
            throw std::length_error("a text of a stored text array must be shorter than 256 UTF-16 units");
        header.push_back(static_cast<std::uint8_t>(units));
        texts += text;
    }
    // Written only after the loop has accepted every text, so a text that is too long leaves the
    // earlier array in place.
    SetString(key, Base64(header) + "|" + texts);
    return value;
}

std::vector<std::string> EncryptedPrefs::AddStringArray(std::string_view key, std::string_view value,
                                                        bool unique) {
    auto values = GetStringArray(key);
    if (unique && std::find(values.begin(), values.end(), value) != values.end())
        return values;
    values.emplace_back(value);
    // A `value` that is too long makes SetStringArray throw, and the stored array stays as it was.
    return SetStringArray(key, values);
}

// Tries the type words in turn, then looks inside the text for an array's type byte. `value` must
// be the text form used in the tag, such as FloatText for a float.
EncryptedPrefs::ValueType EncryptedPrefs::GetValueType(std::string_view key, std::string_view value) {
    if (!Preferences::HasKey(TagKey(key)))
        return ValueType::Unknown;
    if (CheckEncryption(key, "float", value))
        return ValueType::Float;
    // Flags saved by SetBool carry an "int" tag and so are reported as Int.
    if (CheckEncryption(key, "int", value))
        return ValueType::Int;
    std::string_view text = value;
    std::size_t bar = value.find('|');
    // In a text array only the part before the bar is Base64, so the rest is cut off before
    // decoding.
    if (bar != std::string_view::npos && bar > 0)
        text = value.substr(0, bar);
    if (auto block = FromBase64(text); block && !block->empty()) {
        // The case numbers are the ArrayType values that the setters write as byte 0; both must
        // change together.
        switch ((*block)[0]) {
            case 0:
                return ValueType::FloatArray;
            case 1:
                return ValueType::IntArray;
            case 2:
                return ValueType::BoolArray;
            case 3:
                return ValueType::StringArray;
            default:
                break;
        }
    }
    return CheckEncryption(key, "string", text) ? ValueType::String : ValueType::Unknown;
}

bool EncryptedPrefs::IsEncryptedKey(std::string_view key) {
    // The length test comes first, since the subtraction would wrap for a key shorter than the
    // suffix.
    return key.size() >= ENC_KEY_SUFFIX.size() &&
           key.substr(key.size() - ENC_KEY_SUFFIX.size()) == ENC_KEY_SUFFIX;
}

std::string EncryptedPrefs::DecryptKey(std::string_view key) {
    std::size_t at = key.find(std::string("_") + std::string(ENC_KEY_SUFFIX));
    // Without the suffix, find returns npos and the whole key comes back unchanged.
    return std::string(key.substr(0, at));
}

bool PrefsExtension::GetBool(std::string_view key, bool defaultValue) {
    if (!Engine::Preferences::HasKey(key))
        return defaultValue;
    return Engine::Preferences::GetInt(key) == 1;
}

// Writes no tag. Used on a key that EncryptedPrefs also holds, it would change the value under the
// old tag, and EncryptedPrefs would then read its default.
void PrefsExtension::SetBool(std::string_view key, bool value) {
    Engine::Preferences::SetInt(key, value ? 1 : 0);
}

}  // namespace Korvo
