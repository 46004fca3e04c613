#include "framework/ui/sprites/UISpriteAnimationEx.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"

namespace Korvo {

ENGINE_COMPONENT(UISpriteAnimationEx);

namespace {

// Text order as people read it: letters compare without their case first, then by it.
bool TextLess(const std::string& a, const std::string& b) {
    const auto fold = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                   [&](char x, char y) { return fold(x) < fold(y); });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(),
                                                      [&](char x, char y) { return fold(x) < fold(y); });
    if (less || greater)
        return less;
    return a < b;
}

}  // namespace

void UISpriteAnimationEx::Awake() {
    const bool target = static_cast<bool>(sprTarget);
    hasSprite = target && !frames.empty();
    hasAnimation = target && fps > 0 && frames.size() >= 2;
    stepper.frameTime = 1.0f / static_cast<float>(fps) / speed;
    if (hasAnimation && useFrameDuration)
        stepper.frameTime = DurationOf(0) / speed;
    if (playOnAwake) {
        Reset();
        playing = true;
    } else {
        playing = false;
    }
    isReady = true;
}

void UISpriteAnimationEx::SetFramesPerSecond(int value) {
    fps = value;
    stepper.frameTime = 1.0f / static_cast<float>(value) / speed;
}

void UISpriteAnimationEx::SetAnimationSpeed(float value) {
    speed = value;
    stepper.frameTime = 1.0f / static_cast<float>(fps) / value;
    if (useFrameDuration)
        stepper.frameTime = DurationOf(stepper.idx) / value;
}

void UISpriteAnimationEx::SetNamePrefix(const std::string& value) {
    if (value == framePrefix)
        return;
    const bool wasPlaying = playing;
    framePrefix = value;
    RebuildFrames(0.1f);
    Reset();
    if (wasPlaying)
        playing = true;
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    frames.clear();
    const Engine::UISprite* sprite = sprTarget.Get();
    if (sprite == nullptr || sprite->atlas.empty())
        return;
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(Engine::Resources::Root() / sprite->atlas, error)) {
        const auto& path = file.path();
        if (path.extension() != ".svg" && path.extension() != ".png")
            continue;
        std::string name = path.stem().string();
        if (name.starts_with(framePrefix) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(), TextLess);
    for (auto& name : names)
        frames.push_back({std::move(name), defaultDuration});
}

float UISpriteAnimationEx::DurationOf(int frame) const {
    if (frame < 0 || frame >= totalFrames())
        return 0.0f;
    return frames[static_cast<std::size_t>(frame)].duration;
}

void UISpriteAnimationEx::ShowFrame(int frame) {
    Engine::UISprite* sprite = sprTarget.Get();
    if (sprite == nullptr || frame < 0 || frame >= totalFrames())
        return;
    sprite->SetSpriteName(frames[static_cast<std::size_t>(frame)].frame);
    if (useSnap)
        sprite->MakePixelPerfect();
}

void UISpriteAnimationEx::Reset() {
    if (hasSprite) {
        ShowFrame(0);
        if (useFrameDuration)
            stepper.frameTime = DurationOf(0) / speed;
    }
    stepper.deltaTime = 0.0f;
    stepper.idx = 0;
    playing = false;
}

void UISpriteAnimationEx::Play() {
    Reset();
    playing = true;
}

void UISpriteAnimationEx::GotoAndStop(int frame) {
    if (hasSprite)
        ShowFrame(frame);
    stepper.deltaTime = 0.0f;
    stepper.idx = frame;
    playing = false;
}

void UISpriteAnimationEx::Show() {
    entity().SetActive(true);
}

void UISpriteAnimationEx::Hide() {
    entity().SetActive(false);
}

void UISpriteAnimationEx::Update() {
    if (!hasAnimation || !playing)
        return;
    stepper.Step(
        Engine::Time::deltaTime(), frames.size(), useLoop, playing,
        useFrameDuration ? std::function<float(int)>([this](int i) { return DurationOf(i) / speed; })
                         : std::function<float(int)>(),
        [this] { onComplete.Raise(); }, [this](int i) { ShowFrame(i); });
}

}  // namespace Korvo
