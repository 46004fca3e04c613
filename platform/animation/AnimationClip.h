#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/WrapMode.h"
#include "platform/scene/Resources.h"

namespace Engine {

class Entity;

/// One animated value: a float of a component on the clip's entity or a descendant.
///
/// `path` names the entity from the animated root ("" is the root, "Icon/Glow" a
/// descendant). `component` is a registered component type, or "Entity" for the entity
/// itself. `property` is, for "Transform", one of "localPosition", "localEulerAngles"
/// (degrees) and "localScale" with ".x", ".y" or ".z"; for "Entity", "active"; for any other
/// type, the name of a float, bool or int field of its field table, or a field and a
/// channel ("color.a") when the field's value type has channels (see `CurveChannels`).
/// Flags and whole numbers take the value of the last key reached; a flag is on from 0.5.
struct ClipCurve {
    std::string path;
    std::string component = "Transform";
    std::string property;
    std::vector<Keyframe> keys;

    static void Describe(Fields<ClipCurve>& fields);
};

/// A call made when a playing clip's time crosses `time`: the method `functionName`,
/// looked up by name in the field tables of the animated entity's components.
struct ClipEvent {
    float time = 0.0f;
    std::string functionName;
    /// Passed as the method's one text argument when set.
    std::optional<std::string> argument;
    /// Set at run time only: an object the receiver can read through
    /// `AnimationEvents::Current()`; its name is the text argument when `argument` is unset.
    Ref<Object> objectArgument;

    static void Describe(Fields<ClipEvent>& fields);
};

/// A clip: curves that animate an entity tree over `Length()` seconds, and events.
///
/// In data: {"type": "AnimationClip", "length": 1.0, "frameRate": 60, "wrapMode": "Loop",
/// "curves": [{"path": "Icon", "component": "Transform", "property": "localScale.x",
/// "keys": [[0, 1], [0.5, 1.2], [1, 1]]}], "events": [{"time": 1.0, "function": "OnEnd"}]}.
/// A clip without a `length` lasts until its last key. Clips are shared by every entity
/// that plays them: an event added or removed at run time is seen by all of them.
class AnimationClip final : public Asset {
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// The name that states are known by: the resource path's last segment
    /// ("Clips/LAni_Drop" is "LAni_Drop").
    std::string ClipName() const;

    /// Seconds from the start to the end of one pass.
    float Length() const;
    void SetLength(float seconds) { length = seconds; }
    float FrameRate() const { return frameRate; }
    WrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(WrapMode mode) { wrapMode = mode; }

    const std::vector<ClipCurve>& Curves() const { return curves; }
    /// The curve of every `ClipCurve`, in the same order.
    const AnimationCurve& Curve(std::size_t index) const;
    void AddCurve(ClipCurve curve);

    const std::vector<ClipEvent>& Events() const { return events; }
    void AddEvent(ClipEvent event) { events.push_back(std::move(event)); }
    void RemoveAllEvents() { events.clear(); }

    /// Poses `root` as the clip has it at `time` (wrapped by the clip's mode), once, without
    /// events. Throws `DataError` for a curve that names an unknown type or field.
    void SampleAnimation(Entity& root, float time) const;

private:
    void Prepare() const;

    float length = 0.0f;
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<ClipCurve> curves;
    std::vector<ClipEvent> events;
    // Sorted curves, made on first use: loading fills the records, not these.
    mutable std::vector<AnimationCurve> prepared;
};

}  // namespace Engine
