/*
 * Turns JSON node trees into live entities, and copies live entity trees. Instantiating a
 * template, copying an entity and loading a scene each fill a Build and hand RunBuild a function
 * that creates the entities. BuildNode walks the nodes and passes those that use another template
 * to BuildUsedTemplate, which calls it back with a merged node. Work that needs the finished tree
 * waits in the Build's deferred list, which RunBuild runs after creation and before components
 * wake. Entities, fields, deferred work, waking: later steps rely on that order.
 */
#include "platform/scene/Template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/device/Log.h"
#include "platform/scene/JsonView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// Defined here so that the header needs no JSON library. `where` is the file name that error
// messages start from.
struct Template::Document {
    Json root;
    std::string where;
};

namespace {

constexpr int maximumTemplateDepth = 24;

// The text of an error message made of several pieces.
std::string Message(std::initializer_list<std::string_view> pieces) {
    std::string text;
    // Pieces may view temporaries such as the result of Where(). Those live until the caller's
    // full expression ends, and the text is copied here before that.
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// Everything that one instantiation or scene load shares: references wait until the whole
// tree exists, and components wake once every field is set.
class NodeContext;

struct Build {
    Scene* scene = nullptr;
    // Run in index order by RunBuild once creation is over; entries may add further entries while
    // they run.
    std::vector<std::function<void()>> deferred;
    // In creation order, which is also the wake order unless RunBuild is told to sort by execution
    // order.
    std::vector<Component*> created;
    std::vector<Entity*> roots;
    // The contexts of used templates: references resolve through them after the whole tree
    // is built, so they live as long as the build.
    std::vector<std::unique_ptr<NodeContext>> contexts;
    // Merged nodes of used templates; deferred overrides point into them.
    std::vector<std::unique_ptr<Json>> merged;
};

// Resolves references relative to one template's root, or to the scene for a scene's own nodes.
class NodeContext final : public LoadContext {
public:
    NodeContext(Build& build, std::string file, bool fromScene = false)
        : build(build), file(std::move(file)), fromScene(fromScene) {}

    std::string Where() const override {
        return current.empty() ? file : file + " (entity \"" + current + "\")";
    }
    // Before the first entity of a template context exists there is no root, and the lookup gives
    // null.
    Entity* FindEntity(std::string_view path) const override {
        if (fromScene)
            return build.scene->Find(path);
        return root != nullptr ? root->Find(path) : nullptr;
    }
    void Defer(std::function<void()> resolve) override {
        // The place is taken now, because `current` will name another entity, or none, by the time
        // the deferred work runs.
        std::string where = Where();
        build.deferred.emplace_back([resolve = std::move(resolve), where] {
            try {
                resolve();
            } catch (const DataError& error) {
                std::string message = error.what();
                // Errors raised through the context already begin with the place, so it is added
                // only where the message lacks it.
                throw DataError(message.find(where) == std::string::npos ? where + ": " + message : message);
            }
        });
    }

    Build& build;
    std::string file;
    bool fromScene;
    Entity* root = nullptr;
    std::string current;
};

// [10, 5] gives (10, 5, 0): a list of two leaves z at zero. The range is checked as double first,
// since converting a double beyond float's range is undefined.
glm::vec3 ReadVec3(const Json& value, const NodeContext& context, const char* key) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3)
        throw DataError(context.Where() + ": \"" + key + "\" wants a list of 2 or 3 numbers");
    glm::vec3 result(0.0f);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number() ||
            std::abs(value[i].get<double>()) > static_cast<double>(std::numeric_limits<float>::max()))
            throw DataError(context.Where() + ": \"" + key + "\" wants numbers");
        result[static_cast<int>(i)] = static_cast<float>(value[i].get<double>());
    }
    return result;
}

// The node's "name", or `fallback` without one.
std::string NameOf(const Json& node, const std::string& fallback, const NodeContext& context) {
    auto it = node.find("name");
    if (it == node.end())
        return fallback;
    if (!it->is_string())
        throw DataError(context.Where() + ": \"name\" wants a text");
    return it->get<std::string>();
}

// Accepts whole numbers that fit an int; 2.0 is refused because JSON stores it as a float.
// Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit number
// would become -1 and pass the range test.
int ReadLayer(const Json& value, const NodeContext& context) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    bool whole = value.is_number_integer() &&
                 (value.is_number_unsigned()
                      ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(highest)
                      : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest);
    if (!whole)
        throw DataError(context.Where() + ": \"layer\" wants a whole number");
    return static_cast<int>(value.get<std::int64_t>());
}

const ComponentType& FindType(const std::string& name, const NodeContext& context) {
    const ComponentType* type = ComponentType::Find(name);
    if (type == nullptr)
        throw DataError(context.Where() + ": unknown component type \"" + name + "\"");
    return *type;
}

void AddComponents(Entity& entity, const Json& list, NodeContext& context) {
    if (!list.is_array())
        throw DataError(context.Where() + ": \"components\" wants a list");
    for (const Json& item : list) {
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string())
            throw DataError(context.Where() + ": a component needs a \"type\"");
        std::string typeName = item["type"].get<std::string>();
        // Each entity already owns a transform, set through the node's own keys, so a second one
        // is refused here.
        if (typeName == "Transform")
            throw DataError(context.Where() + ": the transform is set with position, rotation and scale");
        const ComponentType& type = FindType(typeName, context);
        Component& component = entity.AddComponent(type);
        // Recorded before the fields load, so the list keeps the order of creation. Waking comes
        // much later, from RunBuild.
        context.build.created.push_back(&component);
        if (item.contains("enabled")) {
            // Every component has the flag; it is no field of its type's table.
            if (!item["enabled"].is_boolean())
                throw DataError(context.Where() + ": \"enabled\" wants true or false");
            component.SetEnabled(item["enabled"].get<bool>());
            // The cached or merged JSON is const here, so the key is taken out of a copy; items
            // without the flag skip that cost.
            Json fields = item;
            fields.erase("enabled");
            type.fields->Load(&component, JsonView(&fields), context, type.name);
        } else {
            type.fields->Load(&component, JsonView(&item), context, type.name);
        }
    }
}

Entity& BuildNode(const Json& node, Entity* parent, NodeContext& context, int depth);

// Writes each "Path:Type.field" value into an existing component below `entity`. It runs as
// deferred work, when added children and components can be found as well. Paths start at the
// entity built for the template, while references inside the values resolve through `context`, the
// file that wrote the set.
void ApplySets(Entity& entity, const Json& sets, NodeContext& context) {
    if (!sets.is_object())
        throw DataError(context.Where() + ": \"set\" wants an object");
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        const std::string& key = it.key();
        auto colon = key.find(':');
        // The dot is searched after the colon, so entity names may contain dots.
        // "Child/Path:Type.field" has its colon at 10 and its dot at 15, giving "Child/Path",
        // "Type" (4 characters from 11) and "field".
        auto dot = key.find('.', colon == std::string::npos ? 0 : colon);
        if (colon == std::string::npos || dot == std::string::npos)
            throw DataError(Message({context.Where(), ": \"", key, "\" is not \"Path:Type.field\""}));
        std::string path = key.substr(0, colon);
        std::string typeName = key.substr(colon + 1, dot - colon - 1);
        std::string fieldName = key.substr(dot + 1);
        Entity* target = entity.Find(path);
        if (target == nullptr)
            throw DataError(Message({context.Where(), ": no entity \"", path, "\" to set"}));
        const ComponentType& type = FindType(typeName, context);
        Component* component = nullptr;
        // The type must match exactly, and of several components of that type the first one is
        // set.
        for (auto& candidate : target->Components()) {
            if (candidate->Type() == &type) {
                component = candidate.get();
                break;
            }
        }
        if (component == nullptr)
            throw DataError(Message({context.Where(), ": \"", path, "\" has no ", typeName}));
        const FieldInfo* field = type.fields->Find(fieldName);
        if (field == nullptr)
            throw DataError(Message({context.Where(), ": ", typeName, " has no field \"", fieldName, "\""}));
        field->codec->Load(field->access(component), JsonView(&it.value()), context);
    }
}

// Builds a node that uses another template: the used root is copied, the node's own keys replace
// those of the copy, and the result is built as an ordinary node. Two contexts are at work:
// `inner` for what the used template wrote, `outer` for what this node adds, so each file's
// references start from its own root.
Entity& BuildUsedTemplate(const Json& node, Entity* parent, NodeContext& outer, int depth) {
    // Depth starts at 0 and grows by one with each nested use, so 24 still builds and 25 throws. A
    // template that uses itself ends here instead of recursing without end.
    if (depth > maximumTemplateDepth)
        throw DataError(outer.Where() + ": templates use each other too deeply");
    if (!node["template"].is_string())
        throw DataError(outer.Where() + ": \"template\" wants a resource path");
    std::string path = node["template"].get<std::string>();
    Template* used = nullptr;
    try {
        used = &Template::Load(path);
    } catch (const DataError& error) {
        // The place is added so that the message names the entity that asked, not just the
        // template that failed.
        throw DataError(outer.Where() + ": " + error.what());
    }
    // The view hides the JSON type from the header, so the raw pointer has to be cast back to the
    // very type Document holds. Load has already made sure that there is a document.
    const Json& usedRoot = *static_cast<const Json*>(used->Root().Raw());
    // Copied because the loaded template is shared by later instantiations and must keep its own
    // keys. Holding it by pointer keeps its address steady while the vector grows.
    outer.build.merged.push_back(std::make_unique<Json>(usedRoot));
    Json& merged = *outer.build.merged.back();
    // With {"template": "UI/Button", "position": [10, 5]} only the position is replaced. The four
    // keys left out are handled separately: "components" and "children" add to the used root's own
    // lists rather than replace them.
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() != "template" && it.key() != "set" && it.key() != "components" && it.key() != "children")
            merged[it.key()] = it.value();
    }
    // The name falls back to the used root's, then to the last part of the path: "UI/Button" gives
    // "Button". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is
    // taken.
    if (!node.contains("name"))
        merged["name"] = NameOf(usedRoot, path.substr(path.rfind('/') + 1), outer);
    // The used template's own references resolve from its own root.
    outer.build.contexts.push_back(std::make_unique<NodeContext>(outer.build, path + ".json"));
    NodeContext& inner = *outer.build.contexts.back();
    Entity& entity = BuildNode(merged, parent, inner, depth + 1);
    std::string saved = outer.current;
    // Building through `inner` left `outer` naming the enclosing entity; errors in the additions
    // below should name this one.
    outer.current = entity.Path();
    if (node.contains("components"))
        AddComponents(entity, node["components"], outer);
    if (node.contains("children")) {
        for (const Json& child : node["children"])
            BuildNode(child, &entity, outer, depth + 1);
    }
    if (node.contains("set")) {
        // Values are read once the whole tree exists, so that they may name any part of it.
        const Json* sets = &node["set"];
        Ref<Entity> target(&entity);
        NodeContext* context = &outer;
        std::string where = outer.current;
        // Put at the front so that sets run before the references queued while building. Work that
        // a set itself defers is appended, so an overriding reference resolves after the one it
        // replaces. The captured pointers stay valid because node data and contexts outlive the
        // deferred run.
        outer.build.deferred.insert(outer.build.deferred.begin(), [sets, target, context, where] {
            std::string before = context->current;
            context->current = where;
            ApplySets(*target, *sets, *context);
            context->current = before;
        });
    }
    outer.current = saved;
    return entity;
}

Entity& BuildNode(const Json& node, Entity* parent, NodeContext& context, int depth) {
    if (!node.is_object())
        throw DataError(context.Where() + ": an entity wants an object");
    // Decided before an entity is created, since BuildUsedTemplate comes back here with the merged
    // node and creates it then.
    if (node.contains("template"))
        return BuildUsedTemplate(node, parent, context, depth);

    std::string name = NameOf(node, "Entity", context);
    Entity& entity = context.build.scene->CreateEntity(name, parent);
    if (parent == nullptr)
        context.build.roots.push_back(&entity);
    // The first entity created through a template's context becomes the start of its paths. A
    // scene's context keeps no root, because its paths are looked up in the scene.
    if (context.root == nullptr && !context.fromScene)
        context.root = &entity;
    std::string saved = context.current;
    context.current = entity.Path();

    // The node's own values are applied first, then components, then children, whatever the order
    // of keys in the file.
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "name" || key == "components" || key == "children") {
            continue;
        } else if (key == "active") {
            if (!value.is_boolean())
                throw DataError(context.Where() + ": \"active\" wants true or false");
            entity.SetActive(value.get<bool>());
        } else if (key == "layer") {
            entity.layer = ReadLayer(value, context);
        } else if (key == "tag") {
            if (!value.is_string())
                throw DataError(context.Where() + ": \"tag\" wants a text");
            entity.tag = value.get<std::string>();
        } else if (key == "position") {
            entity.transform().SetLocalPosition(ReadVec3(value, context, "position"));
        } else if (key == "rotation") {
            entity.transform().SetLocalEulerAngles(ReadVec3(value, context, "rotation"));
        } else if (key == "scale") {
            entity.transform().SetLocalScale(ReadVec3(value, context, "scale"));
        } else if (key != "comment") {
            // A misspelt key fails instead of being ignored, and so does "set" on a node without
            // "template". "comment" is the one key accepted without effect.
            throw DataError(context.Where() + ": unknown entity key \"" + key + "\"");
        }
    }
    if (node.contains("components"))
        AddComponents(entity, node["components"], context);
    if (node.contains("children")) {
        const Json& children = node["children"];
        if (!children.is_array())
            throw DataError(context.Where() + ": \"children\" wants a list");
        // The depth is passed on unchanged: it counts templates within templates, not levels of
        // the entity tree.
        for (const Json& child : children)
            BuildNode(child, &entity, context, depth);
    }
    context.current = saved;
    return entity;
}

// Runs a build inside a batch; on failure what was made goes again, without steps.
void RunBuild(Build& build, const std::function<void()>& make, bool byExecutionOrder) {
    SceneRuntime::BeginBatch();
    try {
        make();
        // Resolving may defer more work; walk by index.
        for (std::size_t i = 0; i < build.deferred.size(); ++i) {
            // Copied out of the list, because running it may append to the list and move the
            // stored functions while this one is still executing.
            auto resolve = build.deferred[i];
            resolve();
        }
    } catch (...) {
        // The batch is closed on this path too; left open, it would keep later components from
        // running their steps.
        SceneRuntime::EndBatch();
        for (Entity* root : build.roots) {
            if (Ref<Entity>(root))
                SceneRuntime::DestroyNow(*root);
        }
        // Whatever the data did wrong, the caller hears of it as bad data.
        try {
            // Throws the caught exception again so that its type can be told apart: JSON errors
            // become DataError, others pass on unchanged.
            throw;
        } catch (const nlohmann::json::exception& error) {
            throw DataError(std::string("bad data: ") + error.what());
        }
    }
    SceneRuntime::EndBatch();
    if (byExecutionOrder) {
        // The sort is stable, so equal orders keep their creation order: components with orders 0,
        // -10, 0 wake as second, first, third.
        std::stable_sort(build.created.begin(), build.created.end(), [](Component* a, Component* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
    }
    // Waking follows EndBatch, so components that an Awake adds are not held back by this batch.
    SceneRuntime::Wake(build.created);
}

}  // namespace

// Defaulted here rather than in the header, because deleting the unique_ptr's Document needs the
// complete type.
Template::Template() = default;
Template::~Template() = default;

Template& Template::Load(std::string_view path) {
    // A null result and an object without a document, such as a default-constructed one, both end
    // in the error below.
    auto* loaded = dynamic_cast<Template*>(Resources::LoadObject(std::type_index(typeid(Template)), path));
    if (loaded != nullptr && loaded->document != nullptr)
        return *loaded;
    throw DataError("no template \"" + std::string(path) + "\"");
}

Template* Template::TryLoad(std::string_view path) {
    try {
        return &Load(path);
    } catch (const DataError& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

const JsonView Template::Root() const {
    return document != nullptr ? JsonView(&document->root) : JsonView();
}

// Only the JSON syntax is checked here. A root that is no object, or has unknown keys, is reported
// when the template is instantiated.
std::unique_ptr<Template> Template::FromText(std::string_view text, std::string_view where) {
    auto made = std::make_unique<Template>();
    made->document = std::make_unique<Document>();
    made->document->where = std::string(where);
    try {
        made->document->root = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(std::string(where) + ": " + error.what());
    }
    made->name = std::string(where);
    return made;
}

Entity& Template::Instantiate(Entity* parent) const {
    if (document == nullptr)
        throw DataError(name + ": the template is empty");
    Build build;
    // Entities are created in the parent's scene when there is one, which need not be the active
    // scene.
    build.scene = parent != nullptr ? &parent->scene() : &SceneManager::Active();
    NodeContext context(build, document->where);
    Entity* made = nullptr;
    RunBuild(
        build, [&] { made = &BuildNode(document->root, parent, context, 0); }, false);
    return *made;
}

namespace {

// Templates are files whose whole text is the root node.
Object* LoadTemplateFile(std::string_view path) {
    std::string key(path);
    // The prefix keeps templates apart from other kinds of asset cached under the same path.
    if (Asset* cached = Resources::Cached("template:" + key))
        return cached;
    if (!Resources::Exists(path))
        return nullptr;
    auto made = Template::FromText(Resources::ReadText(path), key + ".json");
    // FromText named it after the file; the asset itself goes by its resource path, without
    // ".json".
    made->name = key;
    return Resources::Remember("template:" + key, std::move(made));
}

// The constant exists for its initialiser, which registers the loader during static
// initialisation, before Load can be called from main.
const bool templateLoaderAdded = [] {
    Resources::RegisterLoader(std::type_index(typeid(Template)), &LoadTemplateFile);
    return true;
}();

class RemapContext final : public CopyContext {
public:
    // References to objects outside the copied tree are not in the map and stay as they are, so a
    // copy shares them with its source.
    Object* Remap(Object* source) const override {
        auto it = copies.find(source);
        return it == copies.end() ? source : it->second;
    }
    std::unordered_map<Object*, Object*> copies;
};

// Creates the entities and empty components of the copy, parents before children, and notes each
// source with its copy. Field values wait for the caller, since a field may refer to a part of the
// tree that is not copied yet.
Entity& CopyTree(const Entity& source, Entity* parent, Scene& scene, RemapContext& remap,
                 std::vector<std::pair<Component*, const Component*>>& pairs, Build& build) {
    Entity& copy = scene.CreateEntity(source.GetName(), parent);
    if (parent == nullptr)
        build.roots.push_back(&copy);
    copy.SetActive(source.activeSelf());
    copy.layer = source.layer;
    copy.tag = source.tag;
    copy.transform().SetLocalPosition(source.transform().localPosition());
    copy.transform().SetLocalRotation(source.transform().localRotation());
    copy.transform().SetLocalScale(source.transform().localScale());
    // The map is keyed by non-const pointers; the cast serves the lookup and the source is not
    // changed.
    remap.copies[const_cast<Entity*>(&source)] = &copy;
    remap.copies[&source.transform()] = &copy.transform();
    for (auto& component : source.Components()) {
        // The new entity already has its transform, whose values were copied above.
        if (component.get() == &source.transform() || component->IsBeingDestroyed())
            continue;
        const ComponentType* type = component->Type();
        if (type == nullptr)
            throw DataError(source.Path() + ": a component of an unregistered type cannot be copied");
        Component& made = copy.AddComponent(*type);
        made.SetEnabled(component->enabled());
        remap.copies[component.get()] = &made;
        pairs.emplace_back(&made, component.get());
        build.created.push_back(&made);
    }
    for (Transform* child : source.transform().children())
        CopyTree(child->entity(), &copy, scene, remap, pairs, build);
    return copy;
}

}  // namespace

Entity& Instantiate(const Entity& original, Entity* parent) {
    Build build;
    build.scene = parent != nullptr ? &parent->scene() : &SceneManager::Active();
    RemapContext remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    Entity* made = nullptr;
    RunBuild(
        build,
        [&] {
            made = &CopyTree(original, parent, *build.scene, remap, pairs, build);
            // By now the map holds the whole tree, so a parent's reference to a child's component
            // finds the copy.
            for (auto& [copy, source] : pairs)
                copy->Type()->fields->Copy(copy, source, remap);
        },
        false);
    return *made;
}

void SceneLoader::Load(Scene& scene, std::string_view name) {
    std::string path = "Scenes/" + std::string(name);
    LoadText(scene, Resources::ReadText(path), path + ".json");
}

void SceneLoader::LoadText(Scene& scene, std::string_view text, std::string_view where) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw DataError(std::string(where) + ": " + error.what());
    }
    // Checked before the build starts, so a file of the wrong shape leaves the scene untouched.
    if (!document.is_object() || !document.contains("entities") || !document["entities"].is_array())
        throw DataError(std::string(where) + ": a scene wants {\"entities\": [...]}");
    Build build;
    build.scene = &scene;
    NodeContext context(build, std::string(where), true);
    RunBuild(
        build,
        [&] {
            // `document` is a local that outlives RunBuild, which matters because deferred sets
            // point into its nodes.
            for (const Json& node : document["entities"])
                BuildNode(node, nullptr, context, 0);
        },
        true);
}

}  // namespace Engine
