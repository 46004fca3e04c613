#pragma once

#include <string>

#include "platform/render/scene/Sprite.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// One frame of a world-sprite animation: the image and its length in seconds.
struct SpriteAnimationInfo {
    Engine::Ref<Engine::Sprite> frame;
    float duration = 0.0f;

    static void Describe(Engine::Fields<SpriteAnimationInfo>& fields) {
        fields.Add("frame", &SpriteAnimationInfo::frame);
        fields.Add("duration", &SpriteAnimationInfo::duration);
    }
};

/// One frame of a widget sprite animation: an atlas sprite name and its length in seconds.
struct UISpriteAnimationInfo {
    std::string frame;
    float duration = 0.0f;

    static void Describe(Engine::Fields<UISpriteAnimationInfo>& fields) {
        fields.Add("frame", &UISpriteAnimationInfo::frame);
        fields.Add("duration", &UISpriteAnimationInfo::duration);
    }
};

}  // namespace Korvo
