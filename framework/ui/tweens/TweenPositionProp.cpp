/*
 * Tweens an object's position along one axis, x or y. The `Begin` forms go through `BeginAxis`,
 * which starts from where the object is now; `OnUpdate` then blends the two ends and hands the
 * result to the axis's own `SetValue`, which places a plain transform but shifts an anchored rect.
 */
#include "framework/ui/tweens/TweenPositionProp.h"

#include "platform/scene/Transform.h"

namespace Korvo {

ENGINE_COMPONENT(TweenPositionX);
ENGINE_COMPONENT(TweenPositionY);

namespace {

template <class T>
T& BeginAxis(Engine::Entity& target, float duration, float position, bool worldSpace) {
    auto& tween = Engine::UITweener::Begin<T>(target, duration);
    // Must be set before `value()` is called below, since that reads the world or the local
    // position according to this flag.
    tween.worldSpace = worldSpace;
    tween.from = tween.value();
    tween.to = position;
    if (duration <= 0.0f)
        tween.FinishAtOnce();
    return tween;
}

}  // namespace

void TweenPositionProp::Awake() {
    mRect = GetComponent<Engine::UIRect>();
}

void TweenPositionProp::OnUpdate(float factor, bool /*isFinished*/) {
    // At factor 1 the first term is zero and the result is exactly `to`. From 10 to 30, factor
    // 0.25 gives 7.5 + 7.5 = 15.
    SetValue((1.0f - factor) * from + factor * to);
}

TweenPositionX& TweenPositionX::Begin(Engine::Entity& target, float duration, float position) {
    // Keeps the space chosen by an earlier tween on the same object; with no such tween the new
    // one works in local space.
    auto* existing = target.GetComponent<TweenPositionX>();
    return BeginAxis<TweenPositionX>(target, duration, position, existing != nullptr && existing->worldSpace);
}

TweenPositionX& TweenPositionX::Begin(Engine::Entity& target, float duration, float position, bool world) {
    return BeginAxis<TweenPositionX>(target, duration, position, world);
}

float TweenPositionX::value() const {
    return worldSpace ? transform().position().x : transform().localPosition().x;
}

void TweenPositionX::SetValue(float position) {
    Engine::UIRect* rect = mRect.Get();
    if (rect == nullptr || !rect->isAnchored() || worldSpace) {
        // Read afresh on each call, so only x is replaced and any movement on the other axes in
        // the meantime is kept.
        cachedVector = worldSpace ? transform().position() : transform().localPosition();
        cachedVector.x = position;
        if (worldSpace)
            transform().SetPosition(cachedVector);
        else
            transform().SetLocalPosition(cachedVector);
        return;
    }
    // An anchored rect is moved by an offset instead of being placed: going from local x 30 to 50
    // passes 20.
    rect->MoveRect(position - transform().localPosition().x, 0.0f);
}

TweenPositionY& TweenPositionY::Begin(Engine::Entity& target, float duration, float position) {
    auto* existing = target.GetComponent<TweenPositionY>();
    return BeginAxis<TweenPositionY>(target, duration, position, existing != nullptr && existing->worldSpace);
}

TweenPositionY& TweenPositionY::Begin(Engine::Entity& target, float duration, float position, bool world) {
    return BeginAxis<TweenPositionY>(target, duration, position, world);
}

float TweenPositionY::value() const {
    return worldSpace ? transform().position().y : transform().localPosition().y;
}

void TweenPositionY::SetValue(float position) {
    Engine::UIRect* rect = mRect.Get();
    // World space goes through the transform even for an anchored rect, because the offset below
    // is worked out from the local position.
    if (rect == nullptr || !rect->isAnchored() || worldSpace) {
        cachedVector = worldSpace ? transform().position() : transform().localPosition();
        cachedVector.y = position;
        if (worldSpace)
            transform().SetPosition(cachedVector);
        else
            transform().SetLocalPosition(cachedVector);
        return;
    }
    rect->MoveRect(0.0f, position - transform().localPosition().y);
}

}  // namespace Korvo
