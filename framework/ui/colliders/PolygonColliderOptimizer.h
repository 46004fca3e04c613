#pragma once

#include <vector>

#include "framework/foundation/ListWrapper.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// The settings of a polygon-collider simplification, kept with the scene: the collider, its
/// paths and the tolerance. Nothing reads them while the game runs.
class PolygonColliderOptimizer : public Engine::Component {
public:
    static void Describe(Engine::Fields<PolygonColliderOptimizer>& fields);

    Engine::Ref<Engine::PolygonCollider2D> coll;
    std::vector<Vector2List> paths;
    double tolerance = 0.0;

    bool WantsUpdates() const override { return false; }
};

}  // namespace Korvo

namespace Engine {
namespace detail {

/// A list of points in data reads as a plain list of 2-vectors.
struct Vector2ListCodec : FieldCodec {
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        CodecOf<std::vector<glm::vec2>>().Load(&static_cast<Korvo::Vector2List*>(value)->items, data,
                                               context);
    }
    void Copy(void* target, const void* source, const CopyContext&) const override {
        static_cast<Korvo::Vector2List*>(target)->items =
            static_cast<const Korvo::Vector2List*>(source)->items;
    }
};

}  // namespace detail

template <>
struct FieldCodecFor<Korvo::Vector2List> {
    using Type = detail::Vector2ListCodec;
};

}  // namespace Engine
