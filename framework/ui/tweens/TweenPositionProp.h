#pragma once

#include <glm/vec3.hpp>

#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/tween/UITweener.h"

namespace Korvo {

/// The base of the single-axis position tweens: a float `value` blended from `from` to `to`
/// (not clamped, so an ease that overshoots moves past the ends). The base keeps a plain float.
class TweenPositionProp : public Engine::UITweener {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        UITweener::Describe(fields);
        fields.Add("from", &TweenPositionProp::from);
        fields.Add("to", &TweenPositionProp::to);
        fields.Add("worldSpace", &TweenPositionProp::worldSpace);
    }

    float from = 0.0f;
    float to = 0.0f;
    /// The world position instead of the local one.
    bool worldSpace = false;

    virtual float value() const { return plainValue; }
    virtual void SetValue(float position) { plainValue = position; }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;
    /// The rect on the same object, if any: an anchored one moves with its anchors.
    Engine::Ref<Engine::UIRect> mRect;
    glm::vec3 cachedVector{0.0f};

private:
    float plainValue = 0.0f;
};

/// Tweens the x of its object's position; an anchored rect in local space moves with its anchors.
class TweenPositionX : public TweenPositionProp {
public:
    static void Describe(Engine::Fields<TweenPositionX>& fields) { TweenPositionProp::Describe(fields); }

    static TweenPositionX& Begin(Engine::Entity& target, float duration, float position);
    static TweenPositionX& Begin(Engine::Entity& target, float duration, float position, bool worldSpace);

    float value() const override;
    void SetValue(float position) override;
};

/// Tweens the y of its object's position; an anchored rect in local space moves with its anchors.
class TweenPositionY : public TweenPositionProp {
public:
    static void Describe(Engine::Fields<TweenPositionY>& fields) { TweenPositionProp::Describe(fields); }

    static TweenPositionY& Begin(Engine::Entity& target, float duration, float position);
    static TweenPositionY& Begin(Engine::Entity& target, float duration, float position, bool worldSpace);

    float value() const override;
    void SetValue(float position) override;
};

}  // namespace Korvo
