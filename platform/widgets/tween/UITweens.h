#pragma once

#include <glm/vec3.hpp>

#include "platform/render/scene/ColorField.h"
#include "platform/widgets/tween/UITweener.h"

namespace Engine {

class UIWidget;
class UIRect;

/// Tweens the position of its entity, local or world (`worldSpace`). An anchored rect in
/// local space is moved together with its anchors, so the anchoring keeps the new place.
/// The blend is not clamped: an ease that overshoots moves past the ends.
class TweenPosition : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenPosition::from);
        fields.Add("to", &TweenPosition::to);
        fields.Add("worldSpace", &TweenPosition::worldSpace);
    }
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool worldSpace = false;

    glm::vec3 value() const;
    void SetValue(glm::vec3 position);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenPosition& Begin(Entity& target, float duration, glm::vec3 position, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens the local scale of its entity.
class TweenScale : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenScale::from);
        fields.Add("to", &TweenScale::to);
    }
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};

    glm::vec3 value() const;
    void SetValue(glm::vec3 scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenScale& Begin(Entity& target, float duration, glm::vec3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens the local rotation of its entity, as Euler angles in degrees.
class TweenRotation : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenRotation::from);
        fields.Add("to", &TweenRotation::to);
    }
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};

    glm::vec3 value() const;
    void SetValue(glm::vec3 degrees);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenRotation& Begin(Entity& target, float duration, glm::vec3 degrees);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens the alpha of the rect on its entity (a widget's or a panel's), which the
/// widgets below inherit.
class TweenAlpha : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenAlpha::from);
        fields.Add("to", &TweenAlpha::to);
    }
    float from = 1.0f;
    float to = 1.0f;

    float value() const;
    void SetValue(float alpha);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenAlpha& Begin(Entity& target, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    UIRect* Target() const;
};

/// Tweens the colour of the widget on its entity.
class TweenColor : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenColor::from);
        fields.Add("to", &TweenColor::to);
    }
    Color from = Color::White();
    Color to = Color::White();

    Color value() const;
    void SetValue(Color colour);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenColor& Begin(Entity& target, float duration, Color colour);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens the width of the widget on its entity.
class TweenWidth : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenWidth::from);
        fields.Add("to", &TweenWidth::to);
    }
    float from = 100.0f;
    float to = 100.0f;

    float value() const;
    void SetValue(float width);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenWidth& Begin(UIWidget& target, float duration, float width);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

/// Tweens the height of the widget on its entity.
class TweenHeight : public UITweener {
public:
    template <class Self>
    static void Describe(Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenHeight::from);
        fields.Add("to", &TweenHeight::to);
    }
    float from = 100.0f;
    float to = 100.0f;

    float value() const;
    void SetValue(float height);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenHeight& Begin(UIWidget& target, float duration, float height);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace Engine
