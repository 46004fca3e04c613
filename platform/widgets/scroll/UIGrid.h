#pragma once

#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"

namespace Engine {

/// Lays the children of its entity out in cells of `cellWidth` × `cellHeight`: along a
/// row (`Horizontal`) or a column, starting a new one after `maxPerLine` cells (0: never),
/// in child order or by name. `pivot` says which point of the laid-out block sits at the
/// entity (0, 1: the first cell's centre is at the top left). It lays out when it starts
/// and whenever `repositionNow` is set; `onReposition` runs after each layout.
class UIGrid : public Component {
public:
    enum class Arrangement : std::uint8_t { Horizontal, Vertical };
    enum class Sorting : std::uint8_t { None, Alphabetic };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("arrangement", &UIGrid::arrangement);
        fields.Add("sorting", &UIGrid::sorting);
        fields.Add("cellWidth", &UIGrid::cellWidth);
        fields.Add("cellHeight", &UIGrid::cellHeight);
        fields.Add("maxPerLine", &UIGrid::maxPerLine);
        fields.Add("pivot", &UIGrid::pivot);
        fields.Add("hideInactive", &UIGrid::hideInactive);
        fields.Add("repositionNow", &UIGrid::repositionNow);
        fields.Add("onReposition", &UIGrid::onReposition);
        fields.Method("Reposition", &UIGrid::Reposition);
    }

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;
    glm::vec2 pivot{0.0f, 1.0f};
    bool hideInactive = true;
    bool repositionNow = false;
    EventDelegateList onReposition;

    void Reposition();

    void Start() override;
    void LateUpdate() override;
};

/// Centres the child of its entity (inside a scroll view) that is nearest the middle of
/// the window whenever a drag ends, by springing the scroll view; `CenterOn` centres a
/// given child. `onCenter` hears the child centred.
class UICenterOnChild : public Component {
public:
    static void Describe(Fields<UICenterOnChild>& fields) {
        fields.Add("springStrength", &UICenterOnChild::springStrength);
    }
    float springStrength = 8.0f;
    std::function<void(Entity*)> onCenter;

    Entity* centeredObject() const { return centered.Get(); }
    void Recenter();
    void CenterOn(Transform& target);

    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    Ref<Entity> centered;
};

template <>
struct EnumNames<UIGrid::Arrangement> {
    static const std::vector<std::pair<std::string_view, UIGrid::Arrangement>>* Table() {
        static const std::vector<std::pair<std::string_view, UIGrid::Arrangement>> table = {
            {"Horizontal", UIGrid::Arrangement::Horizontal}, {"Vertical", UIGrid::Arrangement::Vertical}};
        return &table;
    }
};

template <>
struct EnumNames<UIGrid::Sorting> {
    static const std::vector<std::pair<std::string_view, UIGrid::Sorting>>* Table() {
        static const std::vector<std::pair<std::string_view, UIGrid::Sorting>> table = {
            {"None", UIGrid::Sorting::None}, {"Alphabetic", UIGrid::Sorting::Alphabetic}};
        return &table;
    }
};

}  // namespace Engine
