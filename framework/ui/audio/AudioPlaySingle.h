#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ui/audio/AudioPlayBase.h"

namespace Korvo {

/// Plays its item when something happens to its object: created, started, enabled or
/// disabled. Every panel plays the one on its own object when it is shown.
class AudioPlaySingle : public AudioPlayBase {
public:
    enum class Trigger : std::int32_t {
        None = 0,
        WhenCreated = 1,
        WhenStarted = 2,
        WhenEnabled = 3,
        WhenDisabled = 4
    };

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        AudioPlayBase::Describe(fields);
        fields.Add("trigger", &AudioPlaySingle::trigger);
    }

    Trigger trigger = Trigger::WhenCreated;

protected:
    bool PlaysAt(Moment moment) const override;
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::AudioPlaySingle::Trigger> {
    static const std::vector<std::pair<std::string_view, Korvo::AudioPlaySingle::Trigger>>* Table() {
        using T = Korvo::AudioPlaySingle::Trigger;
        static const std::vector<std::pair<std::string_view, T>> names = {{"None", T::None},
                                                                          {"WhenCreated", T::WhenCreated},
                                                                          {"WhenStarted", T::WhenStarted},
                                                                          {"WhenEnabled", T::WhenEnabled},
                                                                          {"WhenDisabled", T::WhenDisabled}};
        return &names;
    }
};

}  // namespace Engine
