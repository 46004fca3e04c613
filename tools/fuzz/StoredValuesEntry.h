#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/BigInteger.h"
#include "framework/foundation/Utf8.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/SafeData.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/World.h"

namespace Fuzz {

/// A preference store as a damaged file or a meddler might leave it, then every reader of the
/// tagged and enciphered values over it. The input is lines "<op><key>=<value>": op 'r' puts
/// the value in the clear, 'i' puts an integer, 't' puts it with a valid tag (so that the
/// array decoders see any text), 'g' puts a tag of its own; any other op only names the key.
/// Readers must not fail on any of it, and a value written through the tagged store must
/// read back as written. Returns what went wrong, or nothing.
inline std::string StoredValues(std::string_view input) {
    using Engine::Preferences;
    using Korvo::EncryptedPrefs;
    using Korvo::SafeData;
    using Mode = SafeData::SyncMode;
    Engine::Log::SetEchoLevel(Engine::Log::Level::Exception);
    Engine::World::Reset();
    Preferences::OpenInMemory();

    struct Entry {
        std::string key;
        std::string value;
    };
    std::vector<Entry> entries;
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (line.empty())
            continue;
        char op = line[0];
        line.remove_prefix(1);
        std::size_t equals = line.find('=');
        Entry entry{std::string(line.substr(0, equals)),
                    equals == std::string_view::npos ? std::string() : std::string(line.substr(equals + 1))};
        switch (op) {
            case 'r':
                Preferences::SetString(entry.key, entry.value);
                break;
            case 'i': {
                int number = 0;
                for (char c : entry.value)
                    number =
                        static_cast<int>(static_cast<unsigned>(number) * 31u + static_cast<unsigned char>(c));
                Preferences::SetInt(entry.key, number);
                break;
            }
            case 't':
                EncryptedPrefs::SetString(entry.key, entry.value);
                break;
            case 'g':
                Preferences::SetString(EncryptedPrefs::TagKey(entry.key), entry.value);
                break;
            default:
                break;
        }
        entries.push_back(std::move(entry));
    }

    for (const Entry& entry : entries) {
        const std::string& key = entry.key;
        (void)EncryptedPrefs::GetString(key, "d");
        (void)EncryptedPrefs::GetInt(key, 7);
        (void)EncryptedPrefs::GetFloat(key, 0.5f);
        (void)EncryptedPrefs::GetBool(key, true);
        (void)EncryptedPrefs::GetIntArray(key, 3, 2);
        (void)EncryptedPrefs::GetFloatArray(key, 1.5f, 2);
        (void)EncryptedPrefs::GetBoolArray(key, true, 2);
        (void)EncryptedPrefs::GetStringArray(key, "s", 2);
        (void)EncryptedPrefs::GetValueType(key, entry.value);
        (void)EncryptedPrefs::IsEncryptedKey(key);
        (void)EncryptedPrefs::DecryptKey(key);
        for (Mode mode : {Mode::Normal, Mode::Encrypt}) {
            (void)SafeData::Get(key, std::int32_t{5}, mode);
            (void)SafeData::Get(key, true, mode);
            (void)SafeData::Get(key, 2.5f, mode);
            (void)SafeData::Get(key, 2.5, mode);
            (void)SafeData::Get(key, Korvo::BigInteger(9), mode);
            (void)SafeData::Get(key, std::string("s"), mode);
        }
        // Whatever was there, an added element lands at the end of what is then stored.
        std::vector<std::int32_t> ints = EncryptedPrefs::AddIntArray(key, 42);
        if (ints.empty() || ints.back() != 42 || EncryptedPrefs::GetIntArray(key) != ints)
            return "an added int does not read back";
    }

    // Values written through the tagged store read back as written: the value texts of the
    // input, as a text, as a text array (whole characters only) and enciphered.
    std::vector<std::string> texts;
    for (const Entry& entry : entries)
        texts.push_back(entry.value.substr(0, 80));
    EncryptedPrefs::SetStringArray("fuzz.texts", texts);
    for (std::string& text : texts)
        text = Korvo::Utf8::WellFormed(text);
    if (EncryptedPrefs::GetStringArray("fuzz.texts") != texts)
        return "a text array reads back differently";
    for (const Entry& entry : entries) {
        EncryptedPrefs::SetString("fuzz.text", entry.value);
        if (EncryptedPrefs::GetString("fuzz.text", "-") != entry.value)
            return "a tagged text reads back differently";
        SafeData::Set("fuzz.secret", entry.value, Mode::Encrypt);
        if (!entry.value.empty() &&
            SafeData::Get("fuzz.secret", std::string("-"), Mode::Encrypt) != entry.value)
            return "an enciphered text reads back differently";
    }
    return {};
}

}  // namespace Fuzz
