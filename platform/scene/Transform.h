#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace Engine {

/// An entity's place: local position, rotation and scale under its parent, and the
/// ordered list of its children. Every entity has exactly one, made with it.
class Transform final : public Component {
public:
    glm::vec3 localPosition() const { return localPos; }
    glm::quat localRotation() const { return localRot; }
    glm::vec3 localScale() const { return localScl; }
    void SetLocalPosition(glm::vec3 value);
    void SetLocalRotation(glm::quat value);
    void SetLocalScale(glm::vec3 value);
    /// Euler angles in degrees, applied z, then x, then y.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void SetPosition(glm::vec3 world);
    glm::quat rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    /// The world scale, ignoring rotation's shear, as engines report it.
    glm::vec3 lossyScale() const;

    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 up() const;
    glm::vec3 right() const;
    glm::vec3 forward() const;

    Transform* parent() const { return parentTransform; }
    /// Moves under `newParent` (null: a root); keeps the world placement when asked.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return childList; }
    int childCount() const { return static_cast<int>(childList.size()); }
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform& root();
    bool IsChildOf(const Transform& other) const;

    /// Counts changes of this transform or an ancestor; renderers compare it to skip work.
    std::uint64_t Version() const;

    bool WantsUpdates() const override { return false; }

private:
    friend class Entity;
    friend class Scene;
    friend class SceneRuntime;

    void MarkDirty();
    void DetachFromParent();

    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;
    mutable glm::mat4 world{1.0f};
    mutable bool worldDirty = true;
    /// The inverse of `world`, made when first asked for after a change.
    mutable glm::mat4 worldInverse{1.0f};
    mutable bool inverseDirty = true;
    std::uint64_t version = 1;
    mutable std::uint64_t parentVersionSeen = 0;
};

}  // namespace Engine
