/*
 * Loads templates by path, copies templates or live entities into the scene, and looks entities up
 * by name or slash path. A copy by path goes from Load through the template overload to Place, and
 * the overloads without a placement pass zero position and rotation to the full ones. Lookups
 * split the path once and then test each entity from its own name upwards. Nothing is cached here,
 * so each lookup walks the scenes anew.
 */
#include "framework/services/TemplateUtil.h"

#include <vector>

#include "platform/device/Log.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Korvo {
namespace {

using Engine::Entity;

constexpr const char* kTag = "[KORVO::TemplateUtil] ";

// Without a slash the whole path is the name: "ui/Shop" gives "Shop" and "Shop" stays "Shop",
// while a path ending in a slash gives an empty view. The result points into path, so it must not
// outlive that text.
std::string_view LastPart(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A zero scale on a parent axis gives 0, since dividing by it would put infinity or NaN into the
// transform.
float Share(float whole, float part) {
    return part != 0.0f ? whole / part : 0.0f;
}

// Gives a copy made under `parent` the world placement it would have had as a root placed at
// `position` and `rotation` and then moved under `parent` keeping its world placement.
void Place(Entity& copy, Entity* parent, glm::vec3 position, glm::vec3 rotation) {
    Engine::Transform& transform = copy.transform();
    // The scale the copy would have as a root; it has to be read before SetLocalScale replaces it.
    glm::vec3 rootScale = transform.localScale();
    transform.SetPosition(position);
    transform.SetEulerAngles(rotation);
    if (parent != nullptr) {
        glm::vec3 parentScale = parent->transform().lossyScale();
        // Dividing by the parent's accumulated scale cancels it out: a copy of scale 1 under a
        // parent of lossy scale 2 gets local scale 0.5, and 0.5 times 2 is 1 again.
        transform.SetLocalScale(glm::vec3(Share(rootScale.x, parentScale.x),
                                          Share(rootScale.y, parentScale.y),
                                          Share(rootScale.z, parentScale.z)));
    }
}

// Being active does not settle it: an entity already marked destroyed is refused too, so lookups
// do not hand it out.
bool Visible(const Entity& entity) {
    return entity.activeInHierarchy() && !entity.IsDestroyed();
}

// Whether `entity` and its nearest ancestors carry the names of `parts`, last part first.
bool MatchesPath(const Entity& entity, const std::vector<std::string_view>& parts, bool fromRoot) {
    const Entity* at = &entity;
    // Walks the parts backwards while climbing: for the parts A and B the entity must be B and its
    // parent A. Testing before the decrement lets the unsigned index stop at 0 instead of wrapping
    // around inside the body.
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (at == nullptr || at->GetName() != parts[i])
            return false;
        at = at->parent();
    }
    // Here at is the parent of the entity that matched the first part, so null means that entity
    // is a root. Without fromRoot, the ancestors further up may have any name.
    return !fromRoot || at == nullptr;
}

}  // namespace

Engine::Object* TemplateUtil::LoadObject(std::type_index type, std::string_view res) {
    if (res.empty()) {
        Engine::Log::Error(std::string(kTag) + "Load:: res=");
        return nullptr;
    }
    Engine::Object* loaded = nullptr;
    // A DataError becomes a log line and loaded stays null, so such a resource logs twice: the
    // error's own text, then the not-loaded line with the path.
    try {
        loaded = Engine::Resources::LoadObject(type, res);
    } catch (const Engine::DataError& error) {
        Engine::Log::Error(error.what());
    }
    if (loaded == nullptr)
        ReportNotLoaded(res);
    return loaded;
}

void TemplateUtil::ReportNotLoaded(std::string_view res) {
    Engine::Log::Error(std::string(kTag) + "Load:: not loaded, res=" + std::string(res));
}

Entity& TemplateUtil::Instantiate(const Engine::Template& prefab, Entity* parent) {
    return Instantiate(prefab, parent, glm::vec3(0.0f), glm::vec3(0.0f));
}

Entity& TemplateUtil::Instantiate(const Engine::Template& prefab, Entity* parent, glm::vec3 position,
                                  glm::vec3 rotation) {
    Entity& copy = prefab.Instantiate(parent);
    copy.SetName(LastPart(prefab.GetName()));
    Place(copy, parent, position, rotation);
    return copy;
}

Entity& TemplateUtil::Instantiate(const Entity& original, Entity* parent) {
    return Instantiate(original, parent, glm::vec3(0.0f), glm::vec3(0.0f));
}

Entity& TemplateUtil::Instantiate(const Entity& original, Entity* parent, glm::vec3 position,
                                  glm::vec3 rotation) {
    Entity& copy = Engine::Instantiate(original, parent);
    copy.SetName(original.GetName());
    Place(copy, parent, position, rotation);
    return copy;
}

Entity* TemplateUtil::Instantiate(std::string_view path, Entity* parent) {
    return Instantiate(path, parent, glm::vec3(0.0f), glm::vec3(0.0f));
}

Entity* TemplateUtil::Instantiate(std::string_view path, Entity* parent, glm::vec3 position,
                                  glm::vec3 rotation) {
    const Engine::Template* prefab = Load<Engine::Template>(path);
    if (prefab == nullptr)
        return nullptr;
    Entity& copy = Instantiate(*prefab, parent, position, rotation);
    // Replaces the name taken from the template, so the copy is called after the path asked for
    // even if the template's own name differs.
    copy.SetName(LastPart(path));
    return &copy;
}

Entity& TemplateUtil::CreateEmpty(std::string_view name, Entity* parent, glm::vec3 position,
                                  glm::vec3 rotation) {
    Entity& made = Entity::Create(name.empty() ? std::string_view("Entity") : name, parent);
    Place(made, parent, position, rotation);
    return made;
}

Entity* TemplateUtil::Find(std::string_view name) {
    bool fromRoot = name.starts_with('/');
    std::string_view rest = fromRoot ? name.substr(1) : name;
    std::vector<std::string_view> parts;
    // Cuts rest at each slash: "/A/B" sets fromRoot and gives the parts A and B. The loop pushes
    // before it tests for the end, so parts has at least one entry, an empty one for an empty
    // name. The parts are views into name and serve this call only.
    for (std::size_t at = 0;;) {
        std::size_t slash = rest.find('/', at);
        parts.push_back(
            rest.substr(at, slash == std::string_view::npos ? std::string_view::npos : slash - at));
        if (slash == std::string_view::npos)
            break;
        at = slash + 1;
    }
    Entity* found = nullptr;
    for (Engine::Scene* scene : {&Engine::SceneManager::Active(), &Engine::SceneManager::Persistent()}) {
        for (Entity* root : scene->Roots()) {
            root->VisitTree(false, [&](Entity& entity) {
                // The visitor returns nothing and so cannot end the walk; the null test keeps the
                // first match while the rest of the tree is visited.
                if (found == nullptr && Visible(entity) && MatchesPath(entity, parts, fromRoot))
                    found = &entity;
            });
            if (found != nullptr)
                return found;
        }
    }
    return nullptr;
}

Engine::Transform& TemplateUtil::GetOrCreateTransform(std::string_view name) {
    if (Entity* found = Find(name))
        return found->transform();
    // Ancestors named in the path are not made: for "A/B" without a match the new root is just B.
    return Entity::Create(LastPart(name)).transform();
}

Engine::Transform& TemplateUtil::GetOrCreateTransform(std::string_view name, Entity& parent) {
    // A lookup that comes back with the parent itself does not count as a child.
    if (Entity* child = parent.Find(name); child != nullptr && child != &parent && !child->IsDestroyed())
        return child->transform();
    // Second try, on direct children only: the whole name is compared, slashes included, and
    // inactive children are passed over.
    for (Engine::Transform* child : parent.transform().children()) {
        Entity& entity = child->entity();
        if (Visible(entity) && entity.GetName() == name)
            return *child;
    }
    Entity& made = Entity::Create(name, &parent);
    Place(made, &parent, glm::vec3(0.0f), glm::vec3(0.0f));
    return made.transform();
}

Engine::Transform* TemplateUtil::RenameTransform(std::string_view name, std::string_view newName) {
    Entity* found = Find(name);
    if (found == nullptr)
        return nullptr;
    // newName is used whole, so a slash in it does not move the entity to another parent, whereas
    // name is read as a path.
    found->SetName(newName);
    return &found->transform();
}

}  // namespace Korvo
