/*
 * Answers tag queries from one shared tag list asset. `instance` returns the asset it already
 * holds, else tries the resource once and falls back to an empty list it owns; `IsValidTag`
 * reaches the list through it. A world reset clears the shared state, so the next query starts
 * over with a fresh load.
 */
#include "framework/foundation/TagData.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "platform/scene/World.h"

namespace Korvo {

ENGINE_ASSET(TagData);

namespace {

struct Loaded {
    Engine::Ref<TagData> asset;
    // Holds the empty fallback; a successfully loaded resource is referenced by `asset` alone.
    std::unique_ptr<TagData> owned;
    bool tried = false;
    bool hooked = false;
};

Loaded& State() {
    static Loaded state;
    return state;
}

}  // namespace

void TagData::EditorHelper::UpdateTags(const std::vector<std::string>* newTags) {
    if (newTags == nullptr)
        throw std::invalid_argument("tags");
    data->tags = *newTags;
}

TagData& TagData::instance() {
    Loaded& state = State();
    if (TagData* live = state.asset.Get())
        return *live;
    if (!state.hooked) {
        state.hooked = true;
        Engine::World::AddResetHook([] {
            Loaded& reset = State();
            reset.asset.Reset();
            reset.owned.reset();
            reset.tried = false;
            // Cleared with the rest so that the next query after a reset registers the hook again.
            reset.hooked = false;
        });
    }
    TagData* found = nullptr;
    if (!state.tried) {
        state.tried = true;
        try {
            found = Engine::Resources::Load<TagData>("TagData");
        } catch (const Engine::DataError&) {
            // A resource that is not a tag list counts as none.
            found = nullptr;
        }
    }
    // Also reached when the asset in use has gone away after an earlier load: `tried` is still
    // true, so the resource is not read again.
    if (found == nullptr) {
        if (!state.owned)
            state.owned = std::make_unique<TagData>();
        found = state.owned.get();
    }
    state.asset = found;
    return *found;
}

bool TagData::loaded() {
    return State().tried;
}

bool TagData::IsValidTag(std::string_view tag) {
    const auto& list = Tags();
    return std::find(list.begin(), list.end(), tag) != list.end();
}

bool TagData::IsDefaultEngineTag(std::string_view tag) {
    return tag == Constants::UNTAGGED || tag == Constants::RESPAWN || tag == Constants::FINISH ||
           tag == Constants::EDITORONLY || tag == Constants::MAINCAMERA || tag == Constants::PLAYER ||
           tag == Constants::GAMECONTROLLER;
}

}  // namespace Korvo
