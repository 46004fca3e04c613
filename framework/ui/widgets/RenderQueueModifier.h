#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/scene/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/widgets/core/UIWidget.h"

namespace Korvo {

/// Keeps ordinary renderers (particle systems, meshes) drawn just in front of or just behind
/// a widget, whose render queue the widget kit gives through its panel at run time. Panels
/// point their modifiers at their backdrop, the coin burst at its target widget.
///
/// The renderers are those on its own entity and its active descendants when it starts
/// (widgets excepted); renderers added later are not driven. At every physics step their
/// materials take the widget's queue plus `queueOffset` (`Front`) or minus it (`Back`),
/// written only when that queue changes.
class RenderQueueModifier : public Engine::Component {
public:
    enum class RenderType : std::int32_t { Front = 0, Back = 1 };

    static void Describe(Engine::Fields<RenderQueueModifier>& fields) {
        fields.Add("target", &RenderQueueModifier::target);
        fields.Add("type", &RenderQueueModifier::type);
        fields.Add("queueOffset", &RenderQueueModifier::queueOffset);
    }

    /// The widget the queue follows from the next physics step on; none is allowed.
    void SetTarget(Engine::UIWidget* widget) { target = widget; }

    Engine::Ref<Engine::UIWidget> target;
    RenderType type = RenderType::Front;
    std::int32_t queueOffset = 1000;

    void Start() override;
    void FixedUpdate() override;

    /// The queue written last (0 before any).
    std::int32_t LastQueue() const { return lastQueue; }

private:
    std::vector<Engine::Ref<Engine::Renderer>> renderers;
    std::int32_t lastQueue = 0;
};

}  // namespace Korvo

namespace Engine {

template <>
struct EnumNames<Korvo::RenderQueueModifier::RenderType> {
    static const std::vector<std::pair<std::string_view, Korvo::RenderQueueModifier::RenderType>>* Table() {
        using R = Korvo::RenderQueueModifier::RenderType;
        static const std::vector<std::pair<std::string_view, R>> names = {{"Front", R::Front},
                                                                          {"Back", R::Back}};
        return &names;
    }
};

}  // namespace Engine
