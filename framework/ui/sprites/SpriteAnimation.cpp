#include "framework/ui/sprites/SpriteAnimation.h"

#include "framework/ui/sprites/SpriteObject.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

namespace Korvo {

ENGINE_COMPONENT(SpriteAnimation);

void SpriteAnimation::Awake() {
    const bool target = static_cast<bool>(sprTarget);
    hasSprite = target && !frames.empty();
    hasAnimation = target && fps > 0 && frames.size() >= 2;
    stepper.frameTime = 1.0f / static_cast<float>(fps) / speed;
    if (hasAnimation && useFrameDuration)
        stepper.frameTime = DurationOf(0) / speed;
    if (playOnCreate) {
        Reset();
        playing = true;
    } else {
        playing = false;
    }
    isReady = true;
}

void SpriteAnimation::SetFramesPerSecond(int value) {
    fps = value;
    stepper.frameTime = 1.0f / static_cast<float>(fps) / speed;
}

void SpriteAnimation::SetAnimationSpeed(float value) {
    speed = value;
    stepper.frameTime = 1.0f / static_cast<float>(fps) / speed;
    if (useFrameDuration)
        stepper.frameTime = DurationOf(stepper.idx) / speed;
}

float SpriteAnimation::DurationOf(int frame) const {
    if (frame < 0 || frame >= totalFrames())
        return 0.0f;
    return frames[static_cast<std::size_t>(frame)].duration;
}

void SpriteAnimation::ShowFrame(int frame) {
    Engine::SpriteRenderer* renderer = sprTarget.Get();
    if (renderer == nullptr || frame < 0 || frame >= totalFrames())
        return;
    renderer->sprite = frames[static_cast<std::size_t>(frame)].frame;
}

void SpriteAnimation::Play() {
    Reset();
    playing = true;
}

void SpriteAnimation::Reset() {
    if (hasSprite) {
        ShowFrame(0);
        if (useFrameDuration)
            stepper.frameTime = DurationOf(0) / speed;
    }
    stepper.deltaTime = 0.0f;
    stepper.idx = 0;
    playing = false;
}

void SpriteAnimation::GotoAndStop(int frame) {
    if (hasSprite)
        ShowFrame(frame);
    stepper.deltaTime = 0.0f;
    stepper.idx = frame;
    playing = false;
}

void SpriteAnimation::Show() {
    entity().SetActive(true);
}

void SpriteAnimation::Hide() {
    entity().SetActive(false);
}

void SpriteAnimation::Update() {
    if (!hasAnimation || !playing)
        return;
    stepper.Step(
        Engine::Time::deltaTime(), frames.size(), useLoop, playing,
        useFrameDuration ? std::function<float(int)>([this](int i) { return DurationOf(i) / speed; })
                         : std::function<float(int)>(),
        [this] { onComplete.Raise(); }, [this](int i) { ShowFrame(i); });
}

void SpriteAnimation::Dispose() {
    Engine::SpriteRenderer* renderer = sprTarget.Get();
    SpriteObject* object = renderer != nullptr ? renderer->GetComponent<SpriteObject>() : nullptr;
    sprTarget.Reset();
    onComplete.RemoveAll();
    isReady = false;
    hasAnimation = false;
    if (object != nullptr)
        object->Dispose();
    else
        Engine::SceneManager::DestroyImmediate(entity());
}

}  // namespace Korvo
