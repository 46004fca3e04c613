/*
 * Places collider shapes in the world, decides whether two of them overlap, and turns a collider
 * into a text token and back. A shape is either a circle or an outline: Overlaps asks both sides
 * for a circle first and picks the circle, mixed or outline test from the two answers. Corners and
 * centres go through ToWorld, which adds the offset before the transform, so the tests compare
 * world coordinates. Enabling a collider enters it in the Physics2D list and disabling takes it
 * out.
 */
#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Transform.h"

namespace Engine {

ENGINE_COMPONENT(BoxCollider2D);
ENGINE_COMPONENT(CircleCollider2D);
ENGINE_COMPONENT(PolygonCollider2D);

namespace {

constexpr std::string_view kTokenPrefix = "collider:";

// Separating axes: two convex outlines overlap unless some edge normal separates them.
bool Separated(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        const glm::vec2 edge = a[(i + 1) % a.size()] - a[i];
        // The axis is not normalised: its length scales both projections alike, so the comparison
        // below comes out the same.
        const glm::vec2 axis{-edge.y, edge.x};
        float minA = std::numeric_limits<float>::max(), maxA = -minA;
        float minB = minA, maxB = -minA;
        for (glm::vec2 p : a) {
            minA = std::min(minA, glm::dot(p, axis));
            maxA = std::max(maxA, glm::dot(p, axis));
        }
        for (glm::vec2 p : b) {
            minB = std::min(minB, glm::dot(p, axis));
            maxB = std::max(maxB, glm::dot(p, axis));
        }
        // Strict, so touching is no gap: spans 0 to 1 and 1 to 2 are not separated.
        if (maxA < minB || maxB < minA)
            return true;
    }
    return false;
}

bool PolygonsOverlap(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    // Two empty outlines would offer no axis to part them and would count as overlapping.
    if (a.empty() || b.empty())
        return false;
    return !Separated(a, b) && !Separated(b, a);
}

bool Inside(const std::vector<glm::vec2>& outline, glm::vec2 p) {
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const glm::vec2 u = outline[i], v = outline[j];
        // Counts the edges crossed by a ray towards +x; an odd count means inside. The first test
        // skips horizontal edges, so the division never meets zero.
        if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x)
            inside = !inside;
    }
    return inside;
}

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Clamping keeps the nearest point on the segment: for a (0,0), b (4,0) and p (6,0), t is
    // 24/16, cut to 1, and the distance is 2. Repeated corners have no length and are measured as
    // a point.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

bool CircleOverlapsPolygon(glm::vec2 centre, float radius, const std::vector<glm::vec2>& outline) {
    if (outline.empty())
        return false;
    // A small circle deep inside touches no edge, so the distance loop alone would miss it.
    if (Inside(outline, centre))
        return true;
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (DistanceToSegment(centre, outline[i], outline[(i + 1) % outline.size()]) <= radius)
            return true;
    return false;
}

}  // namespace

bool Collider2D::WorldCircle(glm::vec2&, float&) const {
    return false;
}

glm::vec2 Collider2D::ToWorld(glm::vec2 local) const {
    const glm::vec3 world = transform().TransformPoint({local.x + offset.x, local.y + offset.y, 0.0f});
    return {world.x, world.y};
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    glm::vec2 c1, c2;
    float r1 = 0.0f, r2 = 0.0f;
    const bool circle1 = WorldCircle(c1, r1);
    const bool circle2 = other.WorldCircle(c2, r2);
    if (circle1 && circle2)
        return glm::length(c1 - c2) <= r1 + r2;
    if (circle1)
        return CircleOverlapsPolygon(c1, r1, other.WorldOutline());
    if (circle2)
        return CircleOverlapsPolygon(c2, r2, WorldOutline());
    return PolygonsOverlap(WorldOutline(), other.WorldOutline());
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return entity().GetComponentInParent<Rigidbody2D>(true);
}

std::string Collider2D::Token() const {
    return std::string(kTokenPrefix) + std::to_string(SlotIndex()) + ":" + std::to_string(SlotGeneration());
}

Collider2D* Collider2D::FromToken(const std::string& token) {
    if (token.rfind(kTokenPrefix, 0) != 0)
        return nullptr;
    const char* at = token.data() + kTokenPrefix.size();
    const char* end = token.data() + token.size();
    std::uint32_t slot = 0, generation = 0;
    auto [afterSlot, slotError] = std::from_chars(at, end, slot);
    // The slot must end at a colon and the generation must use up the rest: "collider:12:3"
    // parses, while "collider:12" and "collider:12:3x" give null.
    if (slotError != std::errc() || afterSlot == end || *afterSlot != ':')
        return nullptr;
    auto [afterGeneration, generationError] = std::from_chars(afterSlot + 1, end, generation);
    if (generationError != std::errc() || afterGeneration != end)
        return nullptr;
    return dynamic_cast<Collider2D*>(Object::Resolve(slot, generation));
}

void Collider2D::OnEnable() {
    Physics2D::Add(*this);
}

// Physics2D keeps plain pointers, so the collider must leave its list here.
void Collider2D::OnDisable() {
    Physics2D::Remove(*this);
}

std::vector<glm::vec2> BoxCollider2D::WorldOutline() const {
    const glm::vec2 h = size * 0.5f;
    return {ToWorld({-h.x, -h.y}), ToWorld({h.x, -h.y}), ToWorld({h.x, h.y}), ToWorld({-h.x, h.y})};
}

bool CircleCollider2D::WorldCircle(glm::vec2& centre, float& worldRadius) const {
    centre = ToWorld({0.0f, 0.0f});
    const glm::vec3 scale = transform().lossyScale();
    // Absolute values keep the radius of a mirrored entity positive: radius 0.5 at scale (-2, 1)
    // gives 1.
    worldRadius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return true;
}

std::vector<glm::vec2> PolygonCollider2D::WorldOutline() const {
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (glm::vec2 p : points)
        outline.push_back(ToWorld(p));
    return outline;
}

}  // namespace Engine
