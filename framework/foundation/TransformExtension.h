#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/foundation/ComponentLookups.h"

namespace Korvo {

/// Helpers over transforms: component lookups, the active flag as the hierarchy sees it,
/// layers, and changes of one coordinate of a position, scale or rotation.
///
/// Each Set/Add helper reads the current vector, replaces or adds one component (or all),
/// and writes the vector back.
class TransformExtension : public ComponentLookups<Engine::Component>,
                           public ParentLookup<Engine::Component> {
public:
    /// Let h be whether the entity is active in the hierarchy: when h differs from `active`,
    /// `EntityExtension::ToggleActive(entity, active)`; otherwise nothing. So an entity whose
    /// parent is off is not switched off itself.
    static void ToggleActive(Engine::Transform& tf, bool active);
    /// `ToggleActive(tf, not h)`.
    static void ToggleActive(Engine::Transform& tf);
    /// `EntityExtension::ToggleItems` with the transform form of `ToggleActive`.
    static void ToggleItems(const std::vector<Engine::Ref<Engine::Transform>>& items, int index,
                            bool onlyOne = false, bool reversed = false);

    /// Sets `layer` on the entity and on every descendant, active or not.
    static void SetLayer(Engine::Transform& tf, int layer);

    static void SetPositionX(Engine::Transform& tf, float v);
    static void SetPositionY(Engine::Transform& tf, float v);
    static void SetPositionZ(Engine::Transform& tf, float v);
    static void AddPositionX(Engine::Transform& tf, float v);
    static void AddPositionY(Engine::Transform& tf, float v);
    static void AddPositionZ(Engine::Transform& tf, float v);
    static void AddPosition(Engine::Transform& tf, glm::vec3 v);

    static void SetLocalPositionX(Engine::Transform& tf, float v);
    static void SetLocalPositionY(Engine::Transform& tf, float v);
    static void SetLocalPositionZ(Engine::Transform& tf, float v);
    static void AddLocalPositionX(Engine::Transform& tf, float v);
    static void AddLocalPositionY(Engine::Transform& tf, float v);
    static void AddLocalPositionZ(Engine::Transform& tf, float v);
    static void AddLocalPosition(Engine::Transform& tf, glm::vec3 v);

    static void SetLocalScaleX(Engine::Transform& tf, float v);
    static void SetLocalScaleY(Engine::Transform& tf, float v);
    static void SetLocalScaleZ(Engine::Transform& tf, float v);
    static void AddLocalScaleX(Engine::Transform& tf, float v);
    static void AddLocalScaleY(Engine::Transform& tf, float v);
    static void AddLocalScaleZ(Engine::Transform& tf, float v);
    static void AddLocalScale(Engine::Transform& tf, glm::vec3 v);

    /// The world rotation with one Euler angle (degrees) replaced, the other two as they are.
    static void SetRotationX(Engine::Transform& tf, float v);
    static void SetRotationY(Engine::Transform& tf, float v);
    static void SetRotationZ(Engine::Transform& tf, float v);

    /// The rotation that looks from the transform toward `targetPos` (forward +z) with the
    /// transform's own up as up; the identity when the target is within a squared distance
    /// of 0.1. Nothing is written to the transform.
    static glm::quat LookRotation(const Engine::Transform& tf, glm::vec3 targetPos);

    /// Scales about `pivot`: the local scale becomes `scale` and the local position moves
    /// away from (or toward) the pivot by the factor of the x scales, on all three axes. The
    /// old x scale must not be 0.
    static void ScaleAround(Engine::Transform& tf, glm::vec3 pivot, glm::vec3 scale);

    /// The world position plus the stored centre offset (not rotated or scaled) of the
    /// entity's sphere collider, else of its box collider, else nothing. The collider types
    /// are given by the caller; each offers `GetCenter()`.
    template <class SphereCollider, class BoxCollider>
    static glm::vec3 GetCenterPosition(Engine::Transform& tf) {
        glm::vec3 position = tf.position();
        if (auto* sphere = tf.entity().GetComponent<SphereCollider>())
            return position + sphere->GetCenter();
        if (auto* box = tf.entity().GetComponent<BoxCollider>())
            return position + box->GetCenter();
        return position;
    }

    /// The names of the states of the entity's clip animation, in its order; empty without one.
    static std::vector<std::string> GetAnimationNames(Engine::Transform& tf);
};

}  // namespace Korvo
