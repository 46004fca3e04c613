#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace Engine {

class Rigidbody2D;

/// The base of 2D colliders: a shape in its entity's local plane, moved by `offset`, that
/// may be a trigger. Colliders are data for overlap tests only (see `Physics2D`): nothing
/// collides, but while a collider overlaps a trigger (or is one), both entities' components
/// hear of it by name, through the methods "OnTriggerEnter2D" and "OnTriggerExit2D" of their
/// field tables. Such a method takes no argument or one text, the other collider's token
/// (`FromToken` turns it back into the collider).
class Collider2D : public Component {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("isTrigger", &Collider2D::isTrigger);
        fields.Add("offset", &Collider2D::offset);
    }

    bool isTrigger = false;
    glm::vec2 offset{0.0f};

    /// The shape in world coordinates: a convex outline (corners counter-clockwise or
    /// clockwise), or a circle when `WorldCircle` answers true.
    virtual std::vector<glm::vec2> WorldOutline() const = 0;
    virtual bool WorldCircle(glm::vec2& centre, float& radius) const;

    /// Whether the two shapes overlap now (touching counts).
    bool Overlaps(const Collider2D& other) const;

    /// The body on this entity or an ancestor, or null.
    Rigidbody2D* attachedRigidbody() const;

    /// The text that stands for this collider in a by-name call, and back.
    std::string Token() const;
    static Collider2D* FromToken(const std::string& token);

    bool WantsUpdates() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

protected:
    glm::vec2 ToWorld(glm::vec2 local) const;
};

/// A rectangle of `size` around `offset`.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields) {
        Collider2D::Describe(fields);
        fields.Add("size", &BoxCollider2D::size);
    }
    glm::vec2 size{1.0f, 1.0f};
    std::vector<glm::vec2> WorldOutline() const override;
};

/// A circle of `radius` around `offset`, scaled by the larger of the entity's x and y scale.
class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields) {
        Collider2D::Describe(fields);
        fields.Add("radius", &CircleCollider2D::radius);
    }
    float radius = 0.5f;
    std::vector<glm::vec2> WorldOutline() const override { return {}; }
    bool WorldCircle(glm::vec2& centre, float& radius) const override;
};

/// A polygon through `points` (local, around `offset`). The overlap test takes the polygon
/// as convex: a concave outline is tested as its convex hull would be only when its points
/// are in hull order, so keep trigger polygons convex.
class PolygonCollider2D final : public Collider2D {
public:
    static void Describe(Fields<PolygonCollider2D>& fields) {
        Collider2D::Describe(fields);
        fields.Add("points", &PolygonCollider2D::points);
    }
    std::vector<glm::vec2> points;
    std::vector<glm::vec2> WorldOutline() const override;
};

}  // namespace Engine
