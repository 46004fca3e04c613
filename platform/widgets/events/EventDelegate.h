#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Delegate.h"
#include "platform/scene/Entity.h"
#include "platform/scene/Fields.h"

namespace Engine {

/// A call that data can name: a method (by name, through the field table's `Method`) of a
/// component on a target entity, with parameters, or a callback bound in code. Buttons'
/// clicks, toggles' changes, tweeners' ends and panels' openings and closings run lists
/// of them.
///
/// In JSON: {"target": "Frame/btnOk", "component": "PanelPause", "method": "OnClick_Play",
/// "parameters": [true], "oneShot": false}. Without "component" the first component of
/// the target whose type has the method is called. Parameters are texts as a call by
/// name takes them; a caller may write a result into them before the list runs (a popup
/// writes its answer into parameter 0 of every close delegate). An object written into a
/// parameter travels as a token that `ParameterObject` turns back into the object.
class EventDelegate {
public:
    /// One argument: its text, and the object it stands for when one was written.
    struct Parameter {
        std::string value;
        Ref<Object> object;

        void Set(bool flag) { value = flag ? "True" : "False", object.Reset(); }
        void Set(int number) { value = std::to_string(number), object.Reset(); }
        void Set(float number);
        void Set(std::string text) { value = std::move(text), object.Reset(); }
        void Set(const char* text) { Set(std::string(text)); }
        void Set(Object* target);
    };

    EventDelegate() = default;

    /// A call by name of `method` on `target`, with as many empty parameters as the
    /// method takes. Throws `DataError` when the target's type has no such method.
    static EventDelegate Named(Component& target, std::string_view method, bool oneShot = false);
    /// A bound member function; equal to another binding of the same object and method.
    template <class T>
    static EventDelegate Bind(T* object, void (T::*method)(), bool oneShot = false) {
        EventDelegate made;
        made.plain = Delegate<void()>::Bind(object, method);
        made.kind = Kind::Plain;
        made.oneShot = oneShot;
        return made;
    }
    /// A callback; give an owner and a key to make it removable by an equal one.
    template <class F>
    static EventDelegate Lambda(F&& callback, const Object* owner = nullptr, const void* key = nullptr,
                                bool oneShot = false) {
        EventDelegate made;
        made.plain = Delegate<void()>::Lambda(std::forward<F>(callback), owner, key);
        made.kind = Kind::Plain;
        made.oneShot = oneShot;
        return made;
    }
    /// A callback that receives the parameters; `count` of them are made.
    static EventDelegate WithParameters(Delegate<void(const std::vector<Parameter>&)> callback, int count,
                                        bool oneShot = false);

    Ref<Entity> target;
    std::string component;
    std::string method;
    std::vector<Parameter> parameters;
    bool oneShot = false;

    /// Whether it can be called: a live callback, or a target that has the method.
    bool isValid() const;
    /// Calls it; false when it could not be called.
    bool Execute();

    /// The delegate as the JSON that loads it again: its target as a path from `root` (""
    /// for the root itself; from the scene without a root or for a target outside it). A
    /// callback bound in code has no data form and gives "null".
    std::string ToJson(const Entity* root = nullptr) const;

    /// The object a parameter's text stands for, or null.
    static Object* ParameterObject(const std::string& text);

    friend bool operator==(const EventDelegate& a, const EventDelegate& b);

    static void Describe(Fields<EventDelegate>& fields) {
        fields.Add("target", &EventDelegate::target);
        fields.Add("component", &EventDelegate::component);
        fields.Add("method", &EventDelegate::method);
        fields.Add("parameters", &EventDelegate::parameters);
        fields.Add("oneShot", &EventDelegate::oneShot);
    }

private:
    friend class EventDelegateList;
    enum class Kind : std::uint8_t { Named, Plain, Parameters };
    Component* FindTarget(const MethodInfo** found) const;

    Kind kind = Kind::Named;

    Delegate<void()> plain;
    Delegate<void(const std::vector<Parameter>&)> withParameters;
    std::uint64_t id = 0;
};

/// An ordered list of event delegates run together. A delegate equal to one already in
/// the list is not added again. One-shot delegates leave the list before they run; a
/// delegate added while the list runs waits for the next run, and one removed while it
/// runs is not called.
class EventDelegateList {
public:
    /// Adds a delegate (one-shot when asked or when it says so itself).
    void Add(EventDelegate delegate, bool oneShot = false);
    template <class T>
    void Add(T* object, void (T::*method)(), bool oneShot = false) {
        Add(EventDelegate::Bind(object, method), oneShot);
    }
    /// Replaces the whole list by one delegate.
    void Set(EventDelegate delegate);
    /// Removes the delegates equal to this one; true when one was there.
    bool Remove(const EventDelegate& delegate);
    template <class T>
    bool Remove(T* object, void (T::*method)()) {
        return Remove(EventDelegate::Bind(object, method));
    }
    void Clear() { items.clear(); }

    /// Runs every delegate in order.
    void Execute();

    std::size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
    EventDelegate& operator[](std::size_t index) { return items.at(index); }
    std::vector<EventDelegate>& list() { return items; }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }

private:
    friend struct FieldCodecFor<EventDelegateList>;
    std::vector<EventDelegate> items;
};

namespace detail {

struct EventParameterCodec : FieldCodec {
    void Load(void* value, const JsonView& data, LoadContext& context) const override;
    void Copy(void* target, const void* source, const CopyContext& context) const override;
};

struct EventDelegateListCodec : FieldCodec {
    void Load(void* value, const JsonView& data, LoadContext& context) const override;
    void Copy(void* target, const void* source, const CopyContext& context) const override;
};

}  // namespace detail

template <>
struct FieldCodecFor<EventDelegate::Parameter> {
    using Type = detail::EventParameterCodec;
};

template <>
struct FieldCodecFor<EventDelegateList> {
    using Type = detail::EventDelegateListCodec;
};

}  // namespace Engine
