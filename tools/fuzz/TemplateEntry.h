#pragma once

#include <string>
#include <string_view>

#include "platform/device/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace Fuzz {

/// One JSON text as a template (then copied) and as a scene, built with the game's own
/// components and able to use the game's own templates. A text that does not build must say so with a
/// `DataError` and leave nothing behind. Returns what went wrong, or nothing.
inline std::string TemplateText(std::string_view input) {
    using namespace Engine;
    Log::SetEchoLevel(Log::Level::Exception);
    World::Reset();
    Resources::SetRoot(TALLYPLUNK_SOURCE_DIR "/Resources");
    try {
        Entity& made = Template::FromText(input, "Fuzz.json")->Instantiate();
        // A tree that was built is copied as a whole, or not at all.
        const std::size_t roots = SceneManager::Active().Roots().size();
        try {
            Instantiate(made);
        } catch (const DataError&) {
            if (SceneManager::Active().Roots().size() != roots)
                return "a copy that failed left entities behind";
        }
    } catch (const DataError&) {
        if (!SceneManager::Active().Roots().empty())
            return "a template that failed to build left entities behind";
    }
    World::Reset();
    try {
        SceneLoader::LoadText(SceneManager::Active(), input, "Fuzz.json");
    } catch (const DataError&) {
        if (!SceneManager::Active().Roots().empty())
            return "a scene that failed to build left entities behind";
    }
    World::Reset();
    return {};
}

}  // namespace Fuzz
