#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Resources.h"

namespace Engine {

class Entity;
class Scene;
class JsonView;

/// A template: a tree of entities described in JSON, instantiated as often as needed.
///
/// A node is {"name", "active", "layer", "tag", "position", "rotation" (Euler degrees),
/// "scale", "components": [{"type": T, <fields>}], "children": [nodes]}. A node may
/// instead use another template: {"template": "UI/Button", <node keys that replace the
/// used template's root keys>, "set": {"Child/Path:Type.field": value}}; added
/// "components" and "children" are appended. References in fields are paths of entity
/// names from the template's root ("" or "." is the root itself, "Frame/Close" a
/// descendant); in a scene, from the scene ("UI Root/Panel").
class Template final : public Asset {
public:
    Template();
    ~Template() override;

    /// Loads (once) the template "Resources/<path>.json"; throws `DataError` when it does not load.
    static Template& Load(std::string_view path);
    /// The template at `path`, or null with a logged error when there is none.
    static Template* TryLoad(std::string_view path);

    /// A new copy of the template under `parent` (or as a root of the active scene).
    /// Components wake and enable inside this call, after every field is set.
    Entity& Instantiate(Entity* parent = nullptr) const;

    /// Reads a template from text (tests, tools); `where` names it in errors.
    static std::unique_ptr<Template> FromText(std::string_view text, std::string_view where);

    const JsonView Root() const;

private:
    friend class SceneLoader;
    struct Document;
    std::unique_ptr<Document> document;
};

/// A deep copy of a live entity tree: components are copied field by field, and references
/// into the copied tree point at the copies. Components wake inside the call.
Entity& Instantiate(const Entity& original, Entity* parent = nullptr);

/// Builds scenes from "Resources/Scenes/<name>.json": {"entities": [nodes]}. Components
/// wake in execution order, then hierarchy order, once every entity exists.
class SceneLoader {
public:
    static void Load(Scene& scene, std::string_view name);
    static void LoadText(Scene& scene, std::string_view text, std::string_view where);
};

}  // namespace Engine
