#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include <glm/vec3.hpp>

#include "platform/scene/Object.h"

namespace Engine {
class Entity;
class Template;
class Transform;
}  // namespace Engine

namespace Korvo {

/// Loading of built-in resources by path with logged failures, copies of templates under a
/// parent, and finding, making and renaming entities of the scene. Failures are logged as
/// errors and never thrown. Main thread only.
///
/// A copy is placed at a world position and a world rotation (Euler degrees) and then put
/// under its parent keeping that world placement, so a parent away from the origin leaves
/// the copy's local position the negative of the parent's.
class TemplateUtil {
public:
    TemplateUtil() = delete;

    /// The resource at `res` as T (any asset or template type); null, logged, for an empty
    /// path ("[KORVO::TemplateUtil] Load:: res=") and for one that does not load as T
    /// ("[KORVO::TemplateUtil] Load:: not loaded, res={path}").
    template <class T>
    static T* Load(std::string_view res) {
        Engine::Object* loaded = LoadObject(std::type_index(typeid(T)), res);
        if (loaded == nullptr)
            return nullptr;
        if (T* typed = dynamic_cast<T*>(loaded))
            return typed;
        ReportNotLoaded(res);
        return nullptr;
    }

    /// A copy of the template at the origin, named after the last part of the template's
    /// path.
    static Engine::Entity& Instantiate(const Engine::Template& prefab, Engine::Entity* parent);
    static Engine::Entity& Instantiate(const Engine::Template& prefab, Engine::Entity* parent,
                                       glm::vec3 position, glm::vec3 rotation);
    /// A copy of a live entity, named exactly as it.
    static Engine::Entity& Instantiate(const Engine::Entity& original, Engine::Entity* parent);
    static Engine::Entity& Instantiate(const Engine::Entity& original, Engine::Entity* parent,
                                       glm::vec3 position, glm::vec3 rotation);
    /// A copy of the template at `path`, named after the part of the path behind its last
    /// "/"; null, logged, when the template does not load.
    static Engine::Entity* Instantiate(std::string_view path, Engine::Entity* parent);
    static Engine::Entity* Instantiate(std::string_view path, Engine::Entity* parent, glm::vec3 position,
                                       glm::vec3 rotation);

    /// A new empty entity (named "Entity" when `name` is empty), placed like a copy.
    static Engine::Entity& CreateEmpty(std::string_view name, Engine::Entity* parent, glm::vec3 position,
                                       glm::vec3 rotation);

    /// The active entity found by name or path in the loaded scenes (as `Find`); else a new
    /// root entity named `name`, or the part of it behind its last "/".
    static Engine::Transform& GetOrCreateTransform(std::string_view name);
    /// The child of `parent` at `name` (a name or a relative path, active or not); else a new
    /// entity named `name` under `parent`, at the world origin.
    static Engine::Transform& GetOrCreateTransform(std::string_view name, Engine::Entity& parent);
    /// Renames the entity `Find` gives; null when there is none.
    static Engine::Transform* RenameTransform(std::string_view name, std::string_view newName);

    /// The first active entity of the loaded scenes (the active one, then the one kept across
    /// loads, in hierarchy order) named `name`. A name with "/" is a path: its last part is
    /// the entity and the parts before it its nearest ancestors; a leading "/" makes the first
    /// part a root. Entities on their way out are not found.
    static Engine::Entity* Find(std::string_view name);

private:
    // Loads through the engine; an empty path, a missing resource and a broken one are logged.
    static Engine::Object* LoadObject(std::type_index type, std::string_view res);
    static void ReportNotLoaded(std::string_view res);
};

}  // namespace Korvo
