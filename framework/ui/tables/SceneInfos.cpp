/*
 * Finds a scene's row by a linear scan for its id, returning a pointer into `scenes` that holds
 * only while that list is unchanged, and renders a row as text.
 */
#include "framework/ui/tables/SceneInfos.h"

namespace Korvo {

ENGINE_ASSET(SceneInfos);

namespace {

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string SceneInfo::ToString() const {
    return "name=" + name + ", sceneName=" + sceneName + ", canGoBack=" + BoolText(canGoBack) +
           ", backScene=" + backScene + ", useLoading=" + BoolText(useLoading);
}

const SceneInfo* SceneInfos::operator[](std::string_view type) const {
    for (const auto& row : scenes) {
        if (row.name == type)
            return &row;
    }
    return nullptr;
}

}  // namespace Korvo
