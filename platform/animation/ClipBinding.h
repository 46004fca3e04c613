#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Engine {

class AnimationClip;

/// The floats inside a field value that a curve may animate by a channel name, per value
/// type. Vectors and quaternions have "x", "y", "z", "w" (and "r", "g", "b", "a" for
/// colours held in a four-vector); a value type of another layer registers its own.
class CurveChannels {
public:
    /// Finds the float named `channel` in a value; null when it has none of that name.
    using Resolver = std::function<float*(void* value, std::string_view channel)>;

    static void Register(const FieldCodec& codec, Resolver resolver);
    /// The resolver of a value type, or null.
    static const Resolver* Find(const FieldCodec& codec);
};

/// A clip's curves bound to the objects of one entity tree, so that posing it each frame
/// costs no lookups. Targets are held by `Ref`: one that goes away is skipped.
class ClipBinding {
public:
    /// Throws `DataError`, naming the clip and `root`, for a curve whose type, field or
    /// property does not exist; a path or a component missing from this tree leaves its
    /// curve out, with a warning when `reportMissing`.
    ClipBinding(const AnimationClip& clip, Entity& root, bool reportMissing = true);

    /// Writes the value of every bound curve at clip time `time` (already wrapped).
    void Apply(float time) const;

    const AnimationClip& Clip() const { return *clip; }
    /// Every curve found its target.
    bool Complete() const { return complete; }

private:
    enum class Kind { Position, Euler, Scale, Active, Float, Double, Bool, Int, Channel };
    struct Target {
        Kind kind;
        int axis = 0;
        std::size_t curve = 0;
        Ref<Component> component;
        Ref<Entity> entity;
        const FieldInfo* field = nullptr;
        const CurveChannels::Resolver* channel = nullptr;
        std::string channelName;
    };
    // Transform curves are gathered per transform so that one write sets all its axes.
    struct TransformGroup {
        Ref<Transform> transform;
        std::vector<Target> targets;
    };

    const AnimationClip* clip;
    bool complete = true;
    std::vector<TransformGroup> transforms;
    std::vector<Target> others;
};

}  // namespace Engine
