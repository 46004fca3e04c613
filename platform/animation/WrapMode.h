#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Fields.h"

namespace Engine {

/// What a clip does when its time runs past either end.
///
/// `Default` defers: a state of `Default` takes its clip's mode, and a clip of `Default`
/// plays as `Once`. `Once` stops at the end and rewinds; `Loop` starts over; `PingPong` turns
/// back at each end; `ClampForever` holds the end pose and goes on playing.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 3, ClampForever = 4 };

template <>
struct EnumNames<WrapMode> {
    static const std::vector<std::pair<std::string_view, WrapMode>>* Table() {
        static const std::vector<std::pair<std::string_view, WrapMode>> names = {
            {"Default", WrapMode::Default},
            {"Once", WrapMode::Once},
            {"Loop", WrapMode::Loop},
            {"PingPong", WrapMode::PingPong},
            {"ClampForever", WrapMode::ClampForever}};
        return &names;
    }
};

/// The mode that applies: `own` unless it is `Default`, then `fallback`, then `Once`.
constexpr WrapMode ResolveWrapMode(WrapMode own, WrapMode fallback) {
    if (own != WrapMode::Default)
        return own;
    return fallback != WrapMode::Default ? fallback : WrapMode::Once;
}

}  // namespace Engine
