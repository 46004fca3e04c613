/*
 * Steps a sprite through a sorted list of art names from its atlas folder, at a steady rate in
 * unscaled time. The list is built on Awake, on a new prefix or on request; Update turns collected
 * time into steps, and Show passes the name to the sprite on the same entity.
 */
#include "platform/widgets/visual/UISpriteAnimation.h"

#include <algorithm>
#include <filesystem>

#include "platform/scene/Resources.h"
#include "platform/scene/Time.h"
#include "platform/widgets/visual/UISprite.h"

namespace Engine {

ENGINE_COMPONENT(UISpriteAnimation);

void UISpriteAnimation::RebuildSpriteList() {
    names.clear();
    const UISprite* sprite = GetComponent<UISprite>();
    if (sprite == nullptr)
        return;
    const std::filesystem::path folder = Resources::Root() / sprite->atlas;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        const std::filesystem::path& path = file.path();
        if (path.extension() != ".svg" && path.extension() != ".png")
            continue;
        std::string name = path.stem().string();
        // A frame present as both SVG and PNG is listed once.
        if (name.starts_with(namePrefix) && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
}

void UISpriteAnimation::SetNamePrefix(const std::string& prefix) {
    if (prefix == namePrefix)
        return;
    namePrefix = prefix;
    RebuildSpriteList();
    ResetToBeginning();
}

void UISpriteAnimation::Awake() {
    RebuildSpriteList();
}

void UISpriteAnimation::Show(int frame) {
    UISprite* sprite = GetComponent<UISprite>();
    if (sprite == nullptr || frame < 0 || frame >= static_cast<int>(names.size()))
        return;
    sprite->SetSpriteName(names[static_cast<std::size_t>(frame)]);
    if (snap)
        sprite->MakePixelPerfect();
}

void UISpriteAnimation::ResetToBeginning() {
    active = true;
    index = 0;
    collected = 0.0f;
    Show(0);
}

void UISpriteAnimation::Update() {
    if (!active || names.size() < 2 || framesPerSecond <= 0)
        return;
    // The cap limits the catching up after a long stall to about one second of frames.
    collected += std::min(1.0f, Time::unscaledDeltaTime());
    const float rate = 1.0f / static_cast<float>(framesPerSecond);
    // The remainder carries over: at 10 frames a second, 0.25 seconds makes two steps and leaves
    // 0.05.
    while (rate < collected) {
        collected -= rate;
        if (++index >= static_cast<int>(names.size())) {
            // Index and flag are settled before OnComplete, so a handler can call Play or Pause
            // and the check below respects it.
            index = 0;
            active = loop;
            OnComplete();
        }
        if (!active)
            break;
        Show(index);
    }
}

}  // namespace Engine
