/*
 * Builds a frame list from the image files in the target sprite's atlas directory and shows frames
 * on that sprite by name. The base class's playback reaches the list through `FrameDuration` and
 * `ShowFrame`, which both accept an index outside it: one answers 0, the other does nothing.
 */
#include "framework/ui/sprites/UISpriteAnimationEx.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"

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
    // Only texts that differ in nothing but case get past this test; for "Walk" and "walk" the
    // plain comparison then puts the capital first.
    if (less || greater)
        return less;
    return a < b;
}

}  // namespace

void UISpriteAnimationEx::Awake() {
    Wake(playOnAwake);
}

void UISpriteAnimationEx::SetNamePrefix(const std::string& value) {
    if (value == framePrefix)
        return;
    // Read before the rebuild and `Reset`, so that resuming depends on the state at the time of
    // the call.
    const bool wasPlaying = isPlaying();
    framePrefix = value;
    RebuildFrames(0.1f);
    Reset();
    if (wasPlaying)
        Resume();
}

void UISpriteAnimationEx::RebuildFrames(float defaultDuration) {
    frames.clear();
    const Engine::UISprite* sprite = sprTarget.Get();
    if (sprite == nullptr || sprite->atlas.empty())
        return;
    std::vector<std::string> names;
    // With an error code passed in, a directory that cannot be opened gives an empty loop instead
    // of an exception.
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(Engine::Resources::Root() / sprite->atlas, error)) {
        const auto& path = file.path();
        if (path.extension() != ".svg" && path.extension() != ".png")
            continue;
        std::string name = path.stem().string();
        // The stem has no extension, so "walk1.svg" and "walk1.png" give one frame. An empty
        // prefix accepts every name.
        if (name.starts_with(framePrefix) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    // Directory iteration has no specified order, so the playing order comes from this sort alone.
    std::stable_sort(names.begin(), names.end(), TextLess);
    for (auto& name : names)
        frames.push_back({std::move(name), defaultDuration});
}

float UISpriteAnimationEx::FrameDuration(int frame) const {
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

}  // namespace Korvo
