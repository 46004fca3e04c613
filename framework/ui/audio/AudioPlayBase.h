#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/ui/audio/AudioItemInfo.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// The base of the components that play one configured audio item through `AudioUtil`.
/// Without a `target` they neither play nor stop anything.
///
/// The moments of its object's life are the base's: a subclass names, through `PlaysAt`,
/// those its trigger asks for. When created or started it plays only if `canPlay`; when
/// enabled or disabled it plays without asking (a disabled component answers false).
class AudioPlayBase : public Engine::Component {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("target", &AudioPlayBase::target);
        fields.Method("Play", &AudioPlayBase::Play);
        fields.Method("Stop", &AudioPlayBase::Stop);
    }

    /// Whether the component may play by itself now: while it is enabled.
    virtual bool canPlay() const { return enabled(); }
    /// `AudioUtil::Play` of the target.
    virtual void Play();
    /// `AudioUtil::Stop` of the target with that fade.
    virtual void Stop(float fadeOut);

    bool WantsUpdates() const override { return false; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::optional<AudioItemInfo> target;

protected:
    enum class Moment : std::uint8_t { Created, Started, Enabled, Disabled };
    /// Whether the component sounds by itself at that moment; the base never does.
    virtual bool PlaysAt(Moment /*moment*/) const { return false; }
    /// Whether `trigger` is the value that names `moment`: `byMoment` lists the trigger values
    /// of the four moments in the order of `Moment`.
    template <class T>
    static bool NamesMoment(Moment moment, T trigger, const std::array<T, 4>& byMoment) {
        return trigger == byMoment[static_cast<std::size_t>(moment)];
    }
};

}  // namespace Korvo
