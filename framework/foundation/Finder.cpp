/*
 * Walks the active and the persistent scene root by root and collects the transforms of entities
 * whose tag matches.
 */
#include "framework/foundation/Finder.h"

#include "platform/scene/Entity.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Korvo {

std::vector<Engine::Transform*> Finder::GetTransformWithTag(std::string_view tag,
                                                            const Engine::Transform* parent) {
    std::vector<Engine::Transform*> found;
    for (Engine::Scene* scene : {&Engine::SceneManager::Active(), &Engine::SceneManager::Persistent()}) {
        for (Engine::Entity* root : scene->Roots()) {
            root->VisitTree(false, [&](Engine::Entity& entity) {
                if (entity.tag != tag)
                    return;
                // The parent only filters: both scenes are still walked, and a tagged grandchild
                // of `parent` is left out because its own parent differs.
                if (parent != nullptr && entity.transform().parent() != parent)
                    return;
                found.push_back(&entity.transform());
            });
        }
    }
    return found;
}

}  // namespace Korvo
