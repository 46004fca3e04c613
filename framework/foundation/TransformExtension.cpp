/*
 * Changes single parts of a transform by reading a whole vector, editing the copy and writing it
 * back. Position, local position and local scale each have a template helper that takes the edit
 * as a lambda, and rotation goes through the Euler angles. The other functions switch entities on
 * and off, set the layer of a whole subtree, compute a look rotation, scale about a pivot and list
 * animation names.
 */
#include "framework/foundation/TransformExtension.h"

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "framework/foundation/EntityExtension.h"
#include "platform/animation/Animation.h"

namespace Korvo {
namespace {

using Engine::Transform;

// `change` gets a local copy by reference, so nothing reaches the transform until the single
// `SetPosition` at the end, and the axes it leaves alone are written back as read.
template <class Change>
void ChangePosition(Transform& tf, Change change) {
    glm::vec3 v = tf.position();
    change(v);
    tf.SetPosition(v);
}

template <class Change>
void ChangeLocalPosition(Transform& tf, Change change) {
    glm::vec3 v = tf.localPosition();
    change(v);
    tf.SetLocalPosition(v);
}

template <class Change>
void ChangeLocalScale(Transform& tf, Change change) {
    glm::vec3 v = tf.localScale();
    change(v);
    tf.SetLocalScale(v);
}

// `axis` indexes the vector and must be 0 for x, 1 for y or 2 for z; the other two angles are
// written back as read.
void SetEulerAngle(Transform& tf, int axis, float degrees) {
    glm::vec3 angles = tf.eulerAngles();
    angles[axis] = degrees;
    tf.SetEulerAngles(angles);
}

// Sets the entity itself, then each child's subtree. The recursion goes as deep as the hierarchy
// and ends at transforms without children.
void SetLayerDeep(Transform& tf, int layer) {
    tf.entity().layer = layer;
    for (Transform* child : tf.children())
        SetLayerDeep(*child, layer);
}

}  // namespace

void TransformExtension::ToggleActive(Transform& tf, bool active) {
    // Passed on only when `activeInHierarchy()` differs from the wanted state, so asking for the
    // state it already has does nothing.
    if (tf.entity().activeInHierarchy() != active)
        EntityExtension::ToggleActive(tf.entity(), active);
}

void TransformExtension::ToggleActive(Transform& tf) {
    ToggleActive(tf, !tf.entity().activeInHierarchy());
}

void TransformExtension::ToggleItems(const std::vector<Engine::Ref<Transform>>& items, int index,
                                     bool onlyOne, bool reversed) {
    // `ItemOn` decides each item's state from its position, `index` and the two flags; items
    // already in that state are left alone by `ToggleActive`.
    for (std::size_t i = 0; i < items.size(); ++i)
        ToggleActive(LookupDetail::Element(items[i]), LookupDetail::ItemOn(i, index, onlyOne, reversed));
}

void TransformExtension::SetLayer(Transform& tf, int layer) {
    SetLayerDeep(tf, layer);
}

void TransformExtension::SetPositionX(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.x = v; });
}
void TransformExtension::SetPositionY(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.y = v; });
}
void TransformExtension::SetPositionZ(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.z = v; });
}
// The add functions start from the current value, so calls accumulate: from x = 2, adding 3 twice
// gives 8.
void TransformExtension::AddPositionX(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.x += v; });
}
void TransformExtension::AddPositionY(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.y += v; });
}
void TransformExtension::AddPositionZ(Transform& tf, float v) {
    ChangePosition(tf, [v](glm::vec3& p) { p.z += v; });
}
// Moves all three axes with one write, where the single-axis functions would need three.
void TransformExtension::AddPosition(Transform& tf, glm::vec3 v) {
    ChangePosition(tf, [v](glm::vec3& p) { p += v; });
}

void TransformExtension::SetLocalPositionX(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.x = v; });
}
void TransformExtension::SetLocalPositionY(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.y = v; });
}
void TransformExtension::SetLocalPositionZ(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.z = v; });
}
void TransformExtension::AddLocalPositionX(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.x += v; });
}
void TransformExtension::AddLocalPositionY(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.y += v; });
}
void TransformExtension::AddLocalPositionZ(Transform& tf, float v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p.z += v; });
}
void TransformExtension::AddLocalPosition(Transform& tf, glm::vec3 v) {
    ChangeLocalPosition(tf, [v](glm::vec3& p) { p += v; });
}

void TransformExtension::SetLocalScaleX(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.x = v; });
}
void TransformExtension::SetLocalScaleY(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.y = v; });
}
void TransformExtension::SetLocalScaleZ(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.z = v; });
}
// The value is added, not multiplied: a scale of 2 with `v` = 0.5 becomes 2.5.
void TransformExtension::AddLocalScaleX(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.x += v; });
}
void TransformExtension::AddLocalScaleY(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.y += v; });
}
void TransformExtension::AddLocalScaleZ(Transform& tf, float v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s.z += v; });
}
void TransformExtension::AddLocalScale(Transform& tf, glm::vec3 v) {
    ChangeLocalScale(tf, [v](glm::vec3& s) { s += v; });
}

void TransformExtension::SetRotationX(Transform& tf, float v) {
    SetEulerAngle(tf, 0, v);
}
void TransformExtension::SetRotationY(Transform& tf, float v) {
    SetEulerAngle(tf, 1, v);
}
void TransformExtension::SetRotationZ(Transform& tf, float v) {
    SetEulerAngle(tf, 2, v);
}

// Computes the rotation only; the transform stays as it is, and applying the result is up to the
// caller.
glm::quat TransformExtension::LookRotation(const Transform& tf, glm::vec3 targetPos) {
    glm::vec3 d = targetPos - tf.position();
    // The limit is on the squared length, so a target within about 0.316 units gives the identity
    // (`glm::quat` takes w first). This also keeps a zero vector away from `normalize`.
    if (glm::dot(d, d) <= 0.1f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 forward = glm::normalize(d);
    // The transform's own up direction is used, so its present tilt carries over into the result.
    glm::vec3 up = tf.up();
    // Looking straight along the up direction leaves no side axis; turn the shortest way.
    if (glm::length(glm::cross(up, forward)) < 1e-6f)
        return glm::rotation(glm::vec3(0.0f, 0.0f, 1.0f), forward);
    // The left-handed form turns +z onto `forward`, the same axis that the fallback above starts
    // from.
    return glm::quatLookAtLH(forward, up);
}

void TransformExtension::ScaleAround(Transform& tf, glm::vec3 pivot, glm::vec3 scale) {
    // Must be read before the new scale is set, or it would be 1. The x axis stands for all three,
    // so the pivot stays in place only for a uniform change, and the current x scale must not be
    // 0.
    float factor = scale.x / tf.localScale().x;
    glm::vec3 position = tf.localPosition();
    tf.SetLocalScale(scale);
    // The offset from the pivot grows with the scale, and `pivot` is in the space of
    // `localPosition`. With position 4, pivot 2 and a scale going from 1 to 3, the new position is
    // 2 + 2 * 3 = 8.
    tf.SetLocalPosition(pivot + (position - pivot) * factor);
}

std::vector<std::string> TransformExtension::GetAnimationNames(Transform& tf) {
    std::vector<std::string> names;
    // An entity without an animation component gives an empty list; otherwise the names follow the
    // order of `States()`.
    if (auto* animation = tf.entity().GetComponent<Engine::Animation>()) {
        for (Engine::AnimationState* state : animation->States())
            names.push_back(state->name());
    }
    return names;
}

}  // namespace Korvo
