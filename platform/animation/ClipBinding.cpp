/*
 * Turns the text names in a clip's curves into typed targets once, so that posing reads a curve
 * and writes a value without searching the tree. The constructor sorts the curves into two lists:
 * transform curves grouped by transform, and the rest. Apply walks the groups first, then the
 * rest, and skips a target whose object has gone. Curves with a channel go through a table of
 * resolvers keyed by field codec, which has to hold a value type's resolver before a clip that
 * animates it is bound. The binding keeps a plain pointer to the clip, so the clip must outlive
 * it.
 */
#include "platform/animation/ClipBinding.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/animation/AnimationClip.h"
#include "platform/device/Log.h"

namespace Engine {
namespace {

// The table is built on first use, so a registration made during static initialisation of another
// source file finds it ready. Keys are codec addresses, which relies on CodecOf returning the same
// object for a type each time.
std::map<const FieldCodec*, CurveChannels::Resolver>& Resolvers() {
    static std::map<const FieldCodec*, CurveChannels::Resolver> table;
    return table;
}

// Position and colour letters share indices, so "g" and "y" both give 1. An empty or longer
// channel gives -1, which callers treat as no such axis.
int AxisOf(std::string_view channel) {
    if (channel == "x" || channel == "r")
        return 0;
    if (channel == "y" || channel == "g")
        return 1;
    if (channel == "z" || channel == "b")
        return 2;
    if (channel == "w" || channel == "a")
        return 3;
    return -1;
}

// The cast trusts that the value really is a V, which holds because a resolver is looked up by the
// codec of the field it is used on. N rejects letters beyond the type: "w" is axis 3, so a
// three-vector answers null.
template <class V, int N>
CurveChannels::Resolver VectorResolver() {
    return [](void* value, std::string_view channel) -> float* {
        int axis = AxisOf(channel);
        if (axis < 0 || axis >= N)
            return nullptr;
        return &(*static_cast<V*>(value))[axis];
    };
}

// The vector types of the scene layer have channels from the start.
void RegisterBuiltins() {
    // The static's initialiser runs the lambda on the first call alone; later calls only pass over
    // it.
    static const bool done = [] {
        CurveChannels::Register(CodecOf<glm::vec2>(), VectorResolver<glm::vec2, 2>());
        CurveChannels::Register(CodecOf<glm::vec3>(), VectorResolver<glm::vec3, 3>());
        CurveChannels::Register(CodecOf<glm::vec4>(), VectorResolver<glm::vec4, 4>());
        CurveChannels::Register(CodecOf<glm::quat>(), VectorResolver<glm::quat, 4>());
        return true;
    }();
    (void)done;
}

// Makes a yes or no of a curve's float: 0.5 counts as set, 0.49 as clear.
bool Flag(float value) {
    return value >= 0.5f;
}

}  // namespace

// A second registration for the same codec replaces the first in its map node, so pointers handed
// out earlier by Find then see the new resolver.
void CurveChannels::Register(const FieldCodec& codec, Resolver resolver) {
    Resolvers()[&codec] = std::move(resolver);
}

const CurveChannels::Resolver* CurveChannels::Find(const FieldCodec& codec) {
    RegisterBuiltins();
    auto& table = Resolvers();
    auto it = table.find(&codec);
    // Map nodes do not move when others are inserted, so a binding can keep this pointer while
    // more types register.
    return it == table.end() ? nullptr : &it->second;
}

ClipBinding::ClipBinding(const AnimationClip& clip, Entity& root, bool reportMissing) : clip(&clip) {
    const auto& curves = clip.Curves();
    // This always throws, so the code after a failed check can rely on the check having passed,
    // such as a non-null field.
    auto fail = [&](const ClipCurve& curve, const std::string& what) {
        throw DataError("clip \"" + clip.name + "\" on \"" + root.Path() + "\": curve \"" + curve.path + ":" +
                        curve.component + "." + curve.property + "\": " + what);
    };
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        // These views point into the clip's own string, hence the copy of the channel into
        // channelName before the target is stored.
        std::string_view property = curve.property;
        std::string_view fieldName = property;
        std::string_view channel;
        // Splits at the first dot: "color.r" becomes field "color" and channel "r", while
        // "intensity" has an empty channel and means the whole field.
        if (auto dot = property.find('.'); dot != std::string_view::npos) {
            fieldName = property.substr(0, dot);
            channel = property.substr(dot + 1);
        }
        Target target;
        target.curve = i;

        // Resolve the kind first, so that a misspelt curve fails the same on every tree.
        const ComponentType* type = nullptr;
        if (curve.component == "Entity") {
            // Compares the whole property and not fieldName, so "active.x" is refused.
            if (property != "active")
                fail(curve, "an entity animates only \"active\"");
            target.kind = Kind::Active;
        } else if (curve.component == "Transform") {
            if (fieldName == "localPosition")
                target.kind = Kind::Position;
            else if (fieldName == "localEulerAngles")
                target.kind = Kind::Euler;
            else if (fieldName == "localScale")
                target.kind = Kind::Scale;
            else
                fail(curve, "not a transform property");
            target.axis = AxisOf(channel);
            // A bare "localPosition" has an empty channel and axis -1, and "w" has axis 3; both
            // are refused here, since axis later indexes a three-vector without a check.
            if (target.axis < 0 || target.axis > 2 || channel.size() != 1)
                fail(curve, "a transform curve needs \".x\", \".y\" or \".z\"");
        } else {
            type = ComponentType::Find(curve.component);
            if (type == nullptr || type->fields == nullptr)
                fail(curve, "unknown component type");
            target.field = type->fields->Find(fieldName);
            if (target.field == nullptr)
                fail(curve, "no such field");
            const FieldCodec* codec = target.field->codec;
            if (!channel.empty()) {
                target.channel = CurveChannels::Find(*codec);
                target.channelName = std::string(channel);
                target.kind = Kind::Channel;
                if (target.channel == nullptr)
                    fail(curve, "the field has no channels");
            } else if (codec == &CodecOf<float>()) {
                target.kind = Kind::Float;
            } else if (codec == &CodecOf<double>()) {
                target.kind = Kind::Double;
            } else if (codec == &CodecOf<bool>()) {
                target.kind = Kind::Bool;
            } else if (codec == &CodecOf<std::int32_t>()) {
                target.kind = Kind::Int;
            } else {
                fail(curve, "the field is not a float, bool or int");
            }
        }

        // An empty path means the root itself. From here on a failed lookup is a difference
        // between trees and not a mistake in the clip, so the curve is dropped and complete
        // cleared instead of throwing.
        Entity* at = curve.path.empty() ? &root : root.Find(curve.path);
        if (at == nullptr) {
            complete = false;
            if (reportMissing)
                Log::Warning("clip \"" + clip.name + "\" on \"" + root.Path() + "\": no entity \"" +
                             curve.path + "\"");
            continue;
        }
        switch (target.kind) {
            case Kind::Active:
                target.entity = at;
                others.push_back(std::move(target));
                break;
            case Kind::Position:
            case Kind::Euler:
            case Kind::Scale: {
                Transform* transform = &at->transform();
                auto group =
                    std::find_if(transforms.begin(), transforms.end(),
                                 [transform](const TransformGroup& g) { return g.transform == transform; });
                if (group == transforms.end()) {
                    transforms.push_back(TransformGroup{Ref<Transform>(transform), {}});
                    // The push may have reallocated the vector and invalidated the iterator, so it
                    // is taken again from the end.
                    group = transforms.end() - 1;
                }
                group->targets.push_back(std::move(target));
                break;
            }
            default: {
                Component* found = nullptr;
                // Takes the first live component whose type is exactly the named one; with two of
                // that type on the entity, the second is not driven.
                for (const auto& component : at->Components()) {
                    if (component->Type() == type && !component->IsBeingDestroyed()) {
                        found = component.get();
                        break;
                    }
                }
                if (found == nullptr) {
                    complete = false;
                    if (reportMissing)
                        Log::Warning("clip \"" + clip.name + "\" on \"" + root.Path() + "\": \"" +
                                     curve.path + "\" has no " + curve.component);
                    // Inside the switch this continues the loop over curves, so the target is not
                    // stored.
                    continue;
                }
                // Tries the resolver on the live value, since the names it accepts are known only
                // to the resolver. The check therefore needs a component: without one, a wrong
                // channel counts as a missing component and does not throw.
                if (target.kind == Kind::Channel &&
                    (*target.channel)(target.field->access(found), target.channelName) == nullptr)
                    fail(curve, "the field has no channel \"" + target.channelName + "\"");
                target.component = found;
                others.push_back(std::move(target));
                break;
            }
        }
    }
}

void ClipBinding::Apply(float time) const {
    for (const auto& group : transforms) {
        Transform* transform = group.transform.Get();
        if (transform == nullptr)
            continue;
        // Starts from the present values so that undriven axes survive the write: at (1, 2, 3), a
        // lone y curve giving 5 writes (1, 5, 3).
        glm::vec3 position = transform->localPosition();
        glm::vec3 scale = transform->localScale();
        glm::vec3 euler(0.0f);
        bool moved = false, turned = false, scaled = false;
        // Axes that no curve drives keep their present angle.
        for (const auto& target : group.targets) {
            // The angles are read once, before the second loop writes an axis, and only if some
            // curve turns the transform. The same flag later decides whether they are written
            // back, so an unturned transform keeps its rotation untouched.
            if (target.kind == Kind::Euler && !turned) {
                euler = transform->localEulerAngles();
                turned = true;
            }
        }
        for (const auto& target : group.targets) {
            // When two curves drive the same axis, the one later in the clip wins.
            float value = clip->Curve(target.curve).Evaluate(time);
            switch (target.kind) {
                case Kind::Position:
                    position[target.axis] = value;
                    moved = true;
                    break;
                case Kind::Euler:
                    euler[target.axis] = value;
                    break;
                case Kind::Scale:
                    scale[target.axis] = value;
                    scaled = true;
                    break;
                default:
                    break;
            }
        }
        if (moved)
            transform->SetLocalPosition(position);
        if (turned)
            transform->SetLocalEulerAngles(euler);
        if (scaled)
            transform->SetLocalScale(scale);
    }
    for (const auto& target : others) {
        const AnimationCurve& curve = clip->Curve(target.curve);
        // Handled ahead of the component check because these targets hold an entity and leave
        // component and field unset.
        if (target.kind == Kind::Active) {
            if (Entity* entity = target.entity.Get())
                entity->SetActive(Flag(curve.EvaluateStep(time)));
            continue;
        }
        Component* component = target.component.Get();
        if (component == nullptr)
            continue;
        // The address is asked from the live component on each call and not kept in the target.
        void* value = target.field->access(component);
        switch (target.kind) {
            case Kind::Float:
                *static_cast<float*>(value) = curve.Evaluate(time);
                break;
            case Kind::Double:
                *static_cast<double*>(value) = static_cast<double>(curve.Evaluate(time));
                break;
            case Kind::Bool:
                *static_cast<bool*>(value) = Flag(curve.EvaluateStep(time));
                break;
            // Rounds before the cast, which alone would cut 2.9 down to 2. In the default rounding
            // mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4.
            case Kind::Int:
                *static_cast<std::int32_t*>(value) =
                    static_cast<std::int32_t>(std::nearbyint(curve.EvaluateStep(time)));
                break;
            case Kind::Channel:
                // Resolved again on each call, so a value that no longer has the channel is left
                // alone.
                if (float* channel = (*target.channel)(value, target.channelName))
                    *channel = curve.Evaluate(time);
                break;
            default:
                break;
        }
    }
}

}  // namespace Engine
