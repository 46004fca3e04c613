#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/widgets/events/EventDelegate.h"
#include "platform/widgets/events/UIEventReceiver.h"

namespace Engine {

class UIWidget;

/// A bar that shows a value from 0 to 1: a filled foreground sprite takes the value as
/// its fill amount, any other foreground is sized to that share of its full length (the
/// background's, or its own when the bar woke), from the end `fillDirection` starts at.
/// An optional `thumb` sits at the value along the background. With `numberOfSteps`
/// above 1 the value snaps to that many steps. `onChange` runs when the value changes;
/// the delegates learn which bar changed from `current()`.
class UIProgressBar : public Component, public IUIEventReceiver {
public:
    enum class FillDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    template <class Self>
    static void Describe(Fields<Self>& fields) {
        fields.Add("foregroundWidget", &UIProgressBar::foregroundWidget);
        fields.Add("backgroundWidget", &UIProgressBar::backgroundWidget);
        fields.Add("thumb", &UIProgressBar::thumb);
        fields.Add("fillDirection", &UIProgressBar::fillDirection);
        fields.Add("numberOfSteps", &UIProgressBar::numberOfSteps);
        fields.Add("value", &UIProgressBar::rawValue);
        fields.Add("onChange", &UIProgressBar::onChange);
        fields.Method("SetValue", &UIProgressBar::SetValue);
    }

    Ref<UIWidget> foregroundWidget;
    Ref<UIWidget> backgroundWidget;
    Ref<Entity> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    EventDelegateList onChange;

    static UIProgressBar* current();

    /// The value shown, snapped to the steps.
    float value() const;
    void SetValue(float value);
    /// Lays the foreground and the thumb out for the value now.
    virtual void ForceUpdate();

    void Awake() override;
    void Start() override;
    bool WantsUpdates() const override { return false; }

protected:
    bool horizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    /// The share (0 to 1, in the fill direction) of the background under a screen pixel.
    float ShareAt(glm::vec2 pixel) const;
    /// Sizes and places the foreground over [start, start + share] of the full length.
    void PlaceForeground(float start, float share);
    void PlaceThumb(float share);

    float rawValue = 1.0f;

private:
    bool measured = false;
    glm::vec2 fullSize{0.0f};
    glm::vec2 fullOrigin{0.0f};
};

/// A progress bar whose value the player drags: a press or a drag on its entity puts the
/// value under the finger.
class UISlider : public UIProgressBar {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIProgressBar::Describe(fields);
    }
    void OnPress(bool isPressed) override;
    void OnDrag(glm::vec2 delta) override;
};

/// A bar that shows a scroll position: the foreground is `barSize` of the background long
/// and slides along it with the value; dragging moves the value under the finger.
class UIScrollBar : public UIProgressBar {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UIProgressBar::Describe(fields);
        fields.Add("barSize", &UIScrollBar::barSize);
    }
    float barSize = 0.2f;

    void SetBarSize(float size);
    void ForceUpdate() override;
    void OnPress(bool isPressed) override;
    void OnDrag(glm::vec2 delta) override;

private:
    void Follow();
};

template <>
struct EnumNames<UIProgressBar::FillDirection> {
    static const std::vector<std::pair<std::string_view, UIProgressBar::FillDirection>>* Table() {
        static const std::vector<std::pair<std::string_view, UIProgressBar::FillDirection>> table = {
            {"LeftToRight", UIProgressBar::FillDirection::LeftToRight},
            {"RightToLeft", UIProgressBar::FillDirection::RightToLeft},
            {"BottomToTop", UIProgressBar::FillDirection::BottomToTop},
            {"TopToBottom", UIProgressBar::FillDirection::TopToBottom}};
        return &table;
    }
};

}  // namespace Engine
