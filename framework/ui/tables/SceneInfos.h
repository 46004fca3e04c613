#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Resources.h"

namespace Korvo {

/// One row of the scene table: what a scene id means to the navigation controller.
struct SceneInfo {
    /// The scene id used by code ("Title", "Game").
    std::string name;
    /// The engine scene to load.
    std::string sceneName;
    /// With no panel open, the back key changes to `backScene`; otherwise it quits.
    bool canGoBack = false;
    /// The scene id to change to on the back key.
    std::string backScene;
    /// The scene change shows the loading panel first.
    bool useLoading = false;

    static void Describe(Engine::Fields<SceneInfo>& fields) {
        fields.Add("name", &SceneInfo::name);
        fields.Add("sceneName", &SceneInfo::sceneName);
        fields.Add("canGoBack", &SceneInfo::canGoBack);
        fields.Add("backScene", &SceneInfo::backScene);
        fields.Add("useLoading", &SceneInfo::useLoading);
    }

    /// "name=Game, sceneName=Main, canGoBack=False, backScene=Title, useLoading=True".
    std::string ToString() const;
};

/// The table of scene ids. A settings asset read from the resource "SceneInfos"; without it
/// the table has no rows and no title scene.
class SceneInfos : public SingletonSO<SceneInfos> {
public:
    static void Describe(Engine::Fields<SceneInfos>& fields) {
        fields.Add("scenes", &SceneInfos::scenes);
        fields.Add("titleSceneType", &SceneInfos::titleSceneType);
    }

    /// The first row whose name is `type` (exact comparison); null when none.
    const SceneInfo* operator[](std::string_view type) const;
    /// The row named by `titleSceneType`; null when none.
    const SceneInfo* titleSceneInfo() const { return (*this)[titleSceneType]; }

    std::vector<SceneInfo> scenes;
    /// The scene id of the title scene.
    std::string titleSceneType;
};

}  // namespace Korvo
