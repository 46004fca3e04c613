/*
 * Keeps each entity's place in the tree and converts between local and world space. Local
 * position, rotation and scale are what is stored; the world matrix and its inverse are caches,
 * rebuilt on demand. A change of local values or parent goes through MarkDirty, which marks the
 * whole subtree, so a clean cache implies clean ancestors. World setters translate their value
 * through the parent and end in the local setters. Tree edits keep the parent's child list, or the
 * scene's root list, in step with the parent pointer.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/scene/Scene.h"

namespace Engine {
namespace {

// One counter for all transforms: each change takes a fresh number, so a remembered version never
// comes back.
std::uint64_t nextVersion = 1;

// Euler angles in degrees, applied z first, then x, then y (the usual order for a
// y-up scene), and back.
glm::quat FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Brings an angle into 0 to 360: -90 gives 270 and 720 gives 0. fmod keeps the sign, hence the
// added turn. Values just below a full turn become 0, so rounding noise such as -0.00001 does not
// read as 360.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    if (wrapped >= 359.9999f)
        wrapped = 0.0f;
    return wrapped;
}

// Takes the angles apart in the order FromEuler combines them. The rotation survives the round
// trip but the numbers may not: x comes out within 90 degrees of zero, so (100, 0, 0) reads back
// as about (80, 180, 180).
glm::vec3 ToEuler(glm::quat q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x = 0, y = 0, z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    return glm::vec3(Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z)));
}

}  // namespace

// Setting what a transform already holds (an anchor or a finished tween doing so each frame)
// changes nothing, so it leaves the world matrices below it as they are.

void Transform::SetLocalPosition(glm::vec3 value) {
    if (value == localPos)
        return;
    localPos = value;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat value) {
    // Normalised before the comparison, since the stored rotation is a unit quaternion and would
    // rarely equal an unscaled input.
    value = glm::normalize(value);
    if (value == localRot)
        return;
    localRot = value;
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 value) {
    if (value == localScl)
        return;
    localScl = value;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRot);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    SetLocalRotation(FromEuler(degrees));
}

const glm::mat4& Transform::LocalToWorld() const {
    if (worldDirty) {
        // Scale applies first, then rotation, then translation. The recursion below brings stale
        // ancestors up to date on the way.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPos) * glm::mat4_cast(localRot) *
                          glm::scale(glm::mat4(1.0f), localScl);
        world = parentTransform != nullptr ? parentTransform->LocalToWorld() * local : local;
        worldDirty = false;
    }
    return world;
}

glm::mat4 Transform::WorldToLocal() const {
    // Called even when the inverse is clean, so the matrix is current before it is inverted. The
    // separate flag saves the inversion for those who ask for it.
    const glm::mat4& toWorld = LocalToWorld();
    if (inverseDirty) {
        worldInverse = glm::inverse(toWorld);
        inverseDirty = false;
    }
    return worldInverse;
}

glm::vec3 Transform::position() const {
    // The fourth column of the matrix holds the translation.
    return glm::vec3(LocalToWorld()[3]);
}

// Under an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored as
// (2, 0, 0).
void Transform::SetPosition(glm::vec3 value) {
    if (parentTransform == nullptr)
        SetLocalPosition(value);
    else
        SetLocalPosition(parentTransform->InverseTransformPoint(value));
}

// Multiplied up the chain instead of read from the world matrix, where scale is mixed into the
// axes.
glm::quat Transform::rotation() const {
    return parentTransform != nullptr ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(glm::quat value) {
    if (parentTransform == nullptr)
        SetLocalRotation(value);
    else
        SetLocalRotation(glm::inverse(parentTransform->rotation()) * value);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(FromEuler(degrees));
}

// The scales are multiplied axis by axis without regard to rotation, so the skew of a rotated
// child under an unevenly scaled parent is not expressed.
glm::vec3 Transform::lossyScale() const {
    return parentTransform != nullptr ? parentTransform->lossyScale() * localScl : localScl;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(WorldToLocal() * glm::vec4(worldPoint, 1.0f));
}

// Rotation only: the length is kept, and position and scale have no effect.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const {
    return rotation() * local;
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform)
        return;
    // The walk begins at the new parent itself, so becoming one's own child is refused too. It
    // comes before the first change, and a throw leaves the tree as it was.
    for (Transform* up = newParent; up != nullptr; up = up->parentTransform) {
        if (up == this)
            throw std::invalid_argument(entity().GetName() + ": cannot become a child of its own descendant");
    }
    // Read before detaching, because these values are worked out through the old parent.
    glm::vec3 worldPosition = this->position();
    glm::quat worldRotation = this->rotation();
    glm::vec3 worldScale = lossyScale();

    // Must precede the scene move: a root is removed from the list of the scene it is in at this
    // moment.
    DetachFromParent();
    // A child belongs to its parent's scene: a pooled copy kept across scene loads joins
    // the scene it is placed in, and goes with it.
    if (newParent != nullptr && &newParent->entity().scene() != &entity().scene())
        entity().MoveToScene(newParent->entity().scene());
    parentTransform = newParent;
    if (newParent != nullptr)
        newParent->childList.push_back(this);
    else
        entity().scene().AddRoot(entity());

    if (worldPositionStays) {
        if (newParent != nullptr) {
            localPos = newParent->InverseTransformPoint(worldPosition);
            localRot = glm::inverse(newParent->rotation()) * worldRotation;
            glm::vec3 parentScale = newParent->lossyScale();
            // World scale 2 under a parent of scale 4 becomes 0.5. An axis on which the parent's
            // scale is 0 gets 0 instead of a division by zero.
            localScl = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                 parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                 parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
        } else {
            localPos = worldPosition;
            localRot = worldRotation;
            localScl = worldScale;
        }
    }
    // Needed even when the local values are kept, since the same values under another parent give
    // another world matrix.
    MarkDirty();
    entity().RefreshHierarchyActive(true);
}

// Leaves the transform in neither a child list nor the root list; the caller has to place it
// again.
void Transform::DetachFromParent() {
    Component::TreeChanged();
    if (parentTransform != nullptr) {
        auto& siblings = parentTransform->childList;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parentTransform = nullptr;
    } else {
        entity().scene().RemoveRoot(entity());
    }
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range(entity().GetName() + ": no child " + std::to_string(index));
    return *childList[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings =
        parentTransform != nullptr ? parentTransform->childList : std::vector<Transform*>();
    if (parentTransform == nullptr) {
        const auto& roots = entity().scene().Roots();
        auto it = std::find(roots.begin(), roots.end(), &entity());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

// The item is taken out first, so the index counts places among the others: moving A to 1 in A, B,
// C gives B, A, C. Out-of-range values are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    if (parentTransform == nullptr) {
        auto& roots = entity().scene().roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &entity()), roots.end());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, &entity());
        return;
    }
    auto& siblings = parentTransform->childList;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // Sibling order enters no matrix, so the caches stay valid and only the version moves.
    ++nextVersion;
    version = nextVersion;
}

void Transform::SetAsLastSibling() {
    // Far beyond a real list's length; the clamp turns it into the last place.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parentTransform != nullptr)
        at = at->parentTransform;
    return *at;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* at = this; at != nullptr; at = at->parentTransform) {
        if (at == &other)
            return true;
    }
    return false;
}

std::uint64_t Transform::Version() const {
    return version;
}

void Transform::MarkDirty() {
    ++nextVersion;
    worldDirty = true;
    inverseDirty = true;
    version = nextVersion;
    // Goes on through children that are already dirty, because their versions have to move as
    // well.
    for (Transform* child : childList)
        child->MarkDirty();
}

}  // namespace Engine
