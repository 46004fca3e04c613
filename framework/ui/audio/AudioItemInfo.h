#pragma once

#include <string>

#include "platform/scene/Fields.h"

namespace Korvo {

/// Which audio item a sound component plays: its category, its id in the audio manager and
/// whether it goes to the single music channel.
struct AudioItemInfo {
    std::string categoryName;
    std::string itemId;
    bool isMusic = false;

    static void Describe(Engine::Fields<AudioItemInfo>& fields) {
        fields.Add("categoryName", &AudioItemInfo::categoryName);
        fields.Add("itemId", &AudioItemInfo::itemId);
        fields.Add("isMusic", &AudioItemInfo::isMusic);
    }

    friend bool operator==(const AudioItemInfo&, const AudioItemInfo&) = default;
};

/// A row of a multi-item player: a key and the item it names.
struct AudioItemEntry {
    std::string key;
    AudioItemInfo value;

    static void Describe(Engine::Fields<AudioItemEntry>& fields) {
        fields.Add("key", &AudioItemEntry::key);
        fields.Add("value", &AudioItemEntry::value);
    }
};

}  // namespace Korvo
