#pragma once

// The tween records behind the handles, shared by the sources of the tween library only.

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include <glm/ext/quaternion_float.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine::TweenDetail {

constexpr std::uint32_t none = 0xFFFFFFFFu;

enum class Kind : std::uint8_t { Value, Shake, Call, Sequence };

template <class T>
struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};

using Accessor = std::variant<std::monostate, Access<float>, Access<int>, Access<glm::vec2>,
                              Access<glm::vec3>, Access<glm::vec4>, Access<glm::quat>>;

/// A value of any tweened kind in the four floats a record holds (a quaternion as x, y, z, w).
template <class T>
glm::vec4 Pack(const T& value) {
    if constexpr (std::is_same_v<T, float>)
        return glm::vec4(value, 0.0f, 0.0f, 0.0f);
    else if constexpr (std::is_same_v<T, int>)
        return glm::vec4(static_cast<float>(value), 0.0f, 0.0f, 0.0f);
    else if constexpr (std::is_same_v<T, glm::vec2>)
        return glm::vec4(value, 0.0f, 0.0f);
    else if constexpr (std::is_same_v<T, glm::vec3>)
        return glm::vec4(value, 0.0f);
    else if constexpr (std::is_same_v<T, glm::quat>)
        return glm::vec4(value.x, value.y, value.z, value.w);
    else
        return value;
}

/// A place on a sequence's timeline: a member tween, or a callback when `record` is none.
struct Entry {
    std::uint32_t record = none;
    double start = 0.0;
    TweenCallback callback;
};

/// One pooled tween. Vectors keep their capacity between uses, so a reused record does not
/// allocate again for a tween of the same shape.
struct TweenCore {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    Kind kind = Kind::Value;

    // Settings.
    double duration = 0.0;  // double, so that a sequence's length matches its members' ends exactly
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = Easing::defaultOvershoot;
    float period = 0.0f;
    EaseCurve curve;
    bool relative = false;
    bool speedBased = false;
    bool snapping = false;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool isFrom = false;
    std::int64_t id = 0;
    const void* target = nullptr;
    Ref<Object> link;

    // Values: every kind is held in four floats (a quaternion as x, y, z, w).
    Accessor access;
    glm::vec4 raw{0.0f};  // the end given to To, the start given to From
    glm::vec4 start{0.0f};
    glm::vec4 end{0.0f};
    glm::vec4 change{0.0f};
    std::vector<glm::vec3> shakePoints;
    bool shakeRotation = false;

    // State.
    bool killed = true;
    bool pooled = false;  // back in the free list; kept apart from Clear
    bool started = false;
    bool rendered = false;  // a value has been written since the start or the last reset
    bool delayDone = false;
    bool playing = false;
    bool playPending = false;
    bool backwards = false;
    bool complete = false;
    double delayElapsed = 0.0;
    double position = 0.0;     // seconds over all passes, without the delay
    double seqTime = -1.0;     // a sequence's last rendered timeline time; -1 before its start
    std::uint32_t serial = 0;  // bumped when a control moves the tween, so a running step stops
    std::uint32_t parent = none;
    std::vector<Entry> entries;
    double lastPlaced = 0.0;  // where the sequence placed its last member, for Join

    // Callbacks.
    TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
    TweenCallback call;  // the payload of a delayed call
    std::vector<std::function<void(bool)>> killHooks;

    void Clear();
};

struct Registry {
    std::vector<std::unique_ptr<TweenCore>> records;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> active;  // top-level records in creation order
    std::uint32_t nextGeneration = 1;
    int busy = 0;  // inside an update or a control over many tweens
    bool hooked = false;
};

/// Makes handles for records; only the library's sources use it.
struct HandleAccess {
    static Tween Handle(const TweenCore& rec) { return Tween(rec.index, rec.generation); }
    static Sequence SequenceHandle(const TweenCore& rec) { return Sequence(rec.index, rec.generation); }
};

Registry& Reg();
TweenCore& At(std::uint32_t index);
/// The live record of a handle, or nullptr.
TweenCore* Find(std::uint32_t index, std::uint32_t generation);
/// A fresh record in the active list, playing.
TweenCore& Acquire(Kind kind);

// Timeline (TweenTimeline.cpp).
double FullDuration(const TweenCore& rec);
/// Seconds into the current pass.
double PositionInPass(const TweenCore& rec);
/// Whether a control has taken a handle's record out of its owner's hands: members of a
/// sequence are driven by it alone.
inline bool Controllable(const TweenCore* rec) {
    return rec != nullptr && rec->parent == none;
}
/// The length a member takes in its sequence: delay and all passes.
double Span(const TweenCore& rec);
void Step(TweenCore& rec, float scaledDelta, float unscaledDelta);
void KillCore(TweenCore& rec, bool complete);
void CompleteCore(TweenCore& rec);
void RewindCore(TweenCore& rec, bool includeDelay);
void GotoCore(TweenCore& rec, double seconds, bool andPlay);
void PlayCore(TweenCore& rec);
void PauseCore(TweenCore& rec);
int CompletedLoopsOf(const TweenCore& rec);
bool CompleteState(const TweenCore& rec);

// Values (TweenValues.cpp).
/// Reads the start value; false when the getter failed (the tween is then killed).
bool CaptureValues(TweenCore& rec);
/// Writes the value at eased fraction `eased` of pass `loop`; false when the setter failed.
bool WriteValue(TweenCore& rec, double loop, float eased);
/// The distance a speed-based tween covers.
float Distance(const TweenCore& rec);
void ApplyRelativeFrom(TweenCore& rec);
void DrawShake(TweenCore& rec, glm::vec3 strength, int vibrato, float randomness, bool fadeOut);

/// Runs a callback slot of the record; the slot may be replaced or the record killed meanwhile.
void Fire(TweenCore& rec, TweenCallback TweenCore::*slot);
void Guarded(const TweenCallback& callback);

}  // namespace Engine::TweenDetail
