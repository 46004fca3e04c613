/*
 * Runs calls that are either bound in code or named in data. A named call is looked up again
 * through `FindTarget` on each run, and its arguments travel as texts; bound callbacks are called
 * directly. `EventDelegateList::Execute` works from ids and copies, so that a handler may change
 * the list it is called from. The codecs at the end load and copy parameters and lists, and point
 * object parameters at their counterparts in the copy.
 */
#include "platform/widgets/events/EventDelegate.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/JsonView.h"

namespace Engine {

namespace {

// Ids start at 1, which leaves 0 to mean that a delegate has none yet, as with those loaded
// straight into the list.
std::uint64_t NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

constexpr std::string_view objectTokenPrefix = "#object:";

}  // namespace

void EventDelegate::Parameter::Set(float number) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
    value.assign(buffer, error == std::errc() ? end : buffer);
    object.Reset();
}

// An object in slot 12 with generation 3 becomes "#object:12:3"; null becomes an empty text.
void EventDelegate::Parameter::Set(Object* target) {
    object = Ref<Object>(target);
    value = target == nullptr ? std::string()
                              : std::string(objectTokenPrefix) + std::to_string(target->SlotIndex()) + ":" +
                                    std::to_string(target->SlotGeneration());
}

// The whole text must match: "#object:12", "#object:12:" and "#object:12:3x" all give null.
Object* EventDelegate::ParameterObject(const std::string& text) {
    if (!text.starts_with(objectTokenPrefix))
        return nullptr;
    const char* at = text.data() + objectTokenPrefix.size();
    const char* end = text.data() + text.size();
    std::uint32_t slot = 0, generation = 0;
    auto first = std::from_chars(at, end, slot);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != ':')
        return nullptr;
    auto second = std::from_chars(first.ptr + 1, end, generation);
    if (second.ec != std::errc() || second.ptr != end)
        return nullptr;
    return Object::Resolve(slot, generation);
}

EventDelegate EventDelegate::Named(Component& target, std::string_view method, bool oneShot) {
    EventDelegate made;
    made.target = Ref<Entity>(&target.entity());
    if (target.Type() != nullptr)
        made.component = target.Type()->name;
    made.method = std::string(method);
    made.oneShot = oneShot;
    const MethodInfo* info = nullptr;
    // The lookup runs once here so that a wrong name fails at binding, and because the method's
    // arity sets the number of parameters.
    if (made.FindTarget(&info) == nullptr || info == nullptr)
        throw DataError("no method \"" + made.method + "\" on " + target.entity().Path());
    made.parameters.resize(static_cast<std::size_t>(info->arity));
    return made;
}

EventDelegate EventDelegate::WithParameters(Delegate<void(const std::vector<Parameter>&)> callback, int count,
                                            bool oneShot) {
    EventDelegate made;
    made.withParameters = std::move(callback);
    made.kind = Kind::Parameters;
    made.parameters.resize(static_cast<std::size_t>(std::max(0, count)));
    made.oneShot = oneShot;
    return made;
}

// The first match in component order wins, and `found` is written only then. Components being
// destroyed and types without a field table are passed over. As nothing is cached, a component
// added or removed since the last call is taken into account.
Component* EventDelegate::FindTarget(const MethodInfo** found) const {
    Entity* entity = target.Get();
    if (entity == nullptr || method.empty())
        return nullptr;
    for (const auto& owned : entity->Components()) {
        Component* candidate = owned.get();
        if (candidate->IsBeingDestroyed())
            continue;
        const ComponentType* type = candidate->Type();
        if (type == nullptr || type->fields == nullptr)
            continue;
        if (!component.empty() && type->name != component)
            continue;
        if (const MethodInfo* info = type->fields->FindMethod(method)) {
            *found = info;
            return candidate;
        }
    }
    return nullptr;
}

bool EventDelegate::isValid() const {
    if (kind == Kind::Plain)
        return static_cast<bool>(plain);
    if (kind == Kind::Parameters)
        return static_cast<bool>(withParameters);
    const MethodInfo* info = nullptr;
    return FindTarget(&info) != nullptr;
}

bool EventDelegate::Execute() {
    if (kind == Kind::Plain) {
        if (!plain)
            return false;
        // Called through a copy, so that the callback may clear or replace this very delegate
        // while it runs.
        auto call = plain;
        call();
        return true;
    }
    if (kind == Kind::Parameters) {
        if (!withParameters)
            return false;
        auto call = withParameters;
        auto arguments = parameters;
        call(arguments);
        return true;
    }
    const MethodInfo* info = nullptr;
    Component* receiver = FindTarget(&info);
    if (receiver == nullptr)
        return false;
    // Only the texts are passed on: an object parameter arrives as its token, which the receiving
    // side turns back with `ParameterObject`.
    std::vector<std::string> arguments;
    arguments.reserve(parameters.size());
    for (const Parameter& parameter : parameters)
        arguments.push_back(parameter.value);
    const auto invoke = info->invoke;
    invoke(receiver, arguments);
    return true;
}

std::string EventDelegate::ToJson(const Entity* root) const {
    if (kind != Kind::Named)
        return "null";
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    const Entity* aimed = target.Get();
    if (aimed == nullptr) {
        out["target"] = nullptr;
    } else if (root != nullptr && aimed == root) {
        out["target"] = "";
    } else {
        std::string path = aimed->Path();
        // The slash keeps the cut to whole names. Under root "UI/Frame", "UI/Frame/btnOk" becomes
        // "btnOk", while "UI/Frame2/btnOk" keeps its full path.
        const std::string prefix = root != nullptr ? root->Path() + "/" : std::string();
        if (!prefix.empty() && path.starts_with(prefix))
            path = path.substr(prefix.size());
        out["target"] = path;
    }
    if (!component.empty())
        out["component"] = component;
    out["method"] = method;
    nlohmann::ordered_json arguments = nlohmann::ordered_json::array();
    for (const Parameter& parameter : parameters)
        arguments.push_back(parameter.value);
    if (!arguments.empty())
        out["parameters"] = std::move(arguments);
    if (oneShot)
        out["oneShot"] = true;
    return out.dump();
}

// Parameters, `oneShot` and the id don't count. Two named calls of the same method with different
// arguments are therefore equal, and a list keeps only the first of them.
bool operator==(const EventDelegate& a, const EventDelegate& b) {
    if (a.kind != b.kind)
        return false;
    if (a.kind == EventDelegate::Kind::Plain)
        return a.plain == b.plain;
    if (a.kind == EventDelegate::Kind::Parameters)
        return a.withParameters == b.withParameters;
    return a.target == b.target && a.component == b.component && a.method == b.method;
}

void EventDelegateList::Add(EventDelegate delegate, bool oneShot) {
    for (const EventDelegate& present : items)
        if (present == delegate)
            return;
    // Either source can make the delegate one-shot; passing false doesn't undo its own flag.
    delegate.oneShot = delegate.oneShot || oneShot;
    delegate.id = NextId();
    items.push_back(std::move(delegate));
}

void EventDelegateList::Set(EventDelegate delegate) {
    // Clearing first matters: `Add` would otherwise drop a delegate equal to one present and keep
    // the old one's parameters.
    items.clear();
    Add(std::move(delegate));
}

bool EventDelegateList::Remove(const EventDelegate& delegate) {
    const auto before = items.size();
    std::erase_if(items, [&delegate](const EventDelegate& present) { return present == delegate; });
    return items.size() != before;
}

// If A, B and C are listed and A removes B and adds D, this run calls A and C, and D waits for the
// next. Each id is searched for afresh because handlers may shift or reallocate the vector.
void EventDelegateList::Execute() {
    for (EventDelegate& entry : items)
        if (entry.id == 0)
            entry.id = NextId();
    // The ids of this run: delegates added meanwhile wait, removed ones are skipped.
    std::vector<std::uint64_t> run;
    run.reserve(items.size());
    for (const EventDelegate& entry : items)
        run.push_back(entry.id);
    for (std::uint64_t id : run) {
        auto at =
            std::find_if(items.begin(), items.end(), [id](const EventDelegate& e) { return e.id == id; });
        if (at == items.end())
            continue;
        // The copy outlives the erase below and any change the handler makes. As a one-shot
        // delegate has left the list by the time it runs, its handler can add it again without
        // being turned away as a duplicate.
        EventDelegate call = *at;
        if (call.oneShot)
            items.erase(at);
        FrameLoop::Guard("EventDelegate", [&call] { call.Execute(); });
    }
}

namespace detail {

// JSON values become the same texts that `Set` writes: true gives "True", 5 gives "5". Fractions,
// arrays and objects keep their JSON text.
void EventParameterCodec::Load(void* value, const JsonView& data, LoadContext&) const {
    auto& parameter = *static_cast<EventDelegate::Parameter*>(value);
    parameter.object.Reset();
    if (data.IsNull())
        parameter.value.clear();
    else if (data.IsString())
        parameter.value = data.AsString();
    else if (data.IsBool())
        parameter.value = data.AsBool() ? "True" : "False";
    else if (data.IsInteger())
        parameter.value = std::to_string(data.AsInt());
    else
        parameter.value = data.Dump();
}

// The text may hold a token for the original object, so it has to follow when `Remap` gives
// another one: "#object:12:3" might become "#object:40:1". If the object stays the same, or there
// was none, the copied text stands.
void EventParameterCodec::Copy(void* target, const void* source, const CopyContext& context) const {
    const auto& from = *static_cast<const EventDelegate::Parameter*>(source);
    auto& to = *static_cast<EventDelegate::Parameter*>(target);
    to.value = from.value;
    Object* original = from.object.Get();
    to.object = Ref<Object>(original != nullptr ? context.Remap(original) : nullptr);
    if (to.object.Get() != from.object.Get())
        to.Set(to.object.Get());
}

void EventDelegateListCodec::Load(void* value, const JsonView& data, LoadContext& context) const {
    auto& list = *static_cast<EventDelegateList*>(value);
    CodecOf<std::vector<EventDelegate>>().Load(&list.list(), data, context);
}

void EventDelegateListCodec::Copy(void* target, const void* source, const CopyContext& context) const {
    // The cast is there only because `list()` has no const form; the source is handed on as a
    // const pointer.
    auto& from = *const_cast<EventDelegateList*>(static_cast<const EventDelegateList*>(source));
    auto& to = *static_cast<EventDelegateList*>(target);
    CodecOf<std::vector<EventDelegate>>().Copy(&to.list(), &from.list(), context);
}

}  // namespace detail

}  // namespace Engine
