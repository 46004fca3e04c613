#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Object.h"

namespace Engine {

class Entity;
class Component;
class JsonView;

/// What loading a field needs: where the data came from (for error messages) and how to
/// find what a reference names.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// The file and entity being loaded, as an error message names them.
    virtual std::string Where() const = 0;
    /// The entity a path names, relative to the template or scene being loaded; null if none.
    virtual Entity* FindEntity(std::string_view path) const = 0;
    /// Records a reference that can only be resolved once the whole tree exists.
    virtual void Defer(std::function<void()> resolve) = 0;
};

/// What a deep copy needs: the copy of each object of the source tree.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// The copy of `source` when it lies inside the copied tree, else `source` itself.
    virtual Object* Remap(Object* source) const = 0;
};

/// Thrown when data does not fit a field: an unknown type, field, reference or asset.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How one type of field value is read from data and copied. One codec serves every field
/// of that value type.
class FieldCodec {
public:
    virtual ~FieldCodec() = default;
    virtual void Load(void* value, const JsonView& data, LoadContext& context) const = 0;
    virtual void Copy(void* target, const void* source, const CopyContext& context) const = 0;
};

template <class V, class = void>
struct FieldCodecFor;

/// The codec of a value type; a compile error names a type that no codec handles.
template <class V>
const FieldCodec& CodecOf() {
    static const typename FieldCodecFor<V>::Type codec;
    return codec;
}

/// One field of a described type: its name, how to reach it in an object, its codec.
struct FieldInfo {
    std::string name;
    std::function<void*(void* object)> access;
    const FieldCodec* codec;
};

/// One method callable by name, with the number of text arguments it takes.
struct MethodInfo {
    std::string name;
    std::function<void(void* object, const std::vector<std::string>& arguments)> invoke;
    int arity = 0;
};

/// The field table of a type, untyped. Shared by components, assets and plain records.
class FieldTable {
public:
    const std::vector<FieldInfo>& All() const { return fields; }
    const FieldInfo* Find(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<MethodInfo>& Methods() const { return methods; }

    /// Loads every field named in `data` (an object); an unknown name is a `DataError`.
    /// A component's or asset's own data also names its type under "type", which is skipped;
    /// a record's "type" is a field like any other.
    void Load(void* object, const JsonView& data, LoadContext& context, std::string_view typeName,
              bool namesItsType = true) const;
    /// Copies every field from `source` to `target`, which have this table's type.
    void Copy(void* target, const void* source, const CopyContext& context) const;

protected:
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

/// Converts the text arguments of a by-name call into a method's parameters.
template <class A>
A ParseArgument(const std::string& text);

/// The field table of `T`, filled by `T::Describe(Fields<T>&)`. A field is added once
/// and then serves loading from JSON, deep copies and calls by name.
///
/// A class meant to be derived from declares `template <class Self> static void
/// Describe(Fields<Self>&)`, so that a subclass's `Describe` can call it with its own table.
template <class T>
class Fields : public FieldTable {
public:
    template <class V, class B>
    Fields& Add(std::string_view name, V B::*member) {
        static_assert(std::is_base_of_v<B, T>, "a field must belong to the described type or a base");
        fields.push_back(FieldInfo{
            std::string(name),
            [member](void* object) -> void* { return &(static_cast<B*>(static_cast<T*>(object))->*member); },
            &CodecOf<V>()});
        return *this;
    }

    /// A method that data can call by name: button handlers, animation events, broadcasts.
    template <class B, class... A>
    Fields& Method(std::string_view name, void (B::*method)(A...)) {
        static_assert(std::is_base_of_v<B, T>, "a method must belong to the described type or a base");
        MethodInfo info;
        info.name = std::string(name);
        info.arity = static_cast<int>(sizeof...(A));
        info.invoke = [method](void* object, const std::vector<std::string>& arguments) {
            Call(static_cast<B*>(static_cast<T*>(object)), method, arguments,
                 std::index_sequence_for<A...>{});
        };
        methods.push_back(std::move(info));
        return *this;
    }

private:
    template <class B, class... A, std::size_t... I>
    static void Call(B* self, void (B::*method)(A...), const std::vector<std::string>& arguments,
                     std::index_sequence<I...>) {
        if (arguments.size() < sizeof...(A))
            throw DataError("too few arguments for a call by name");
        (self->*method)(ParseArgument<std::decay_t<A>>(arguments[I])...);
    }
};

/// The field table of a plain record type with a `Describe`, made once.
template <class S>
const FieldTable& RecordFields() {
    static const Fields<S> table = [] {
        Fields<S> fields;
        S::Describe(fields);
        return fields;
    }();
    return table;
}

// ---- Codecs of the value types that fields may have.

/// Names for the values of an enumeration in data; specialise to allow names, else numbers only.
template <class E>
struct EnumNames {
    static const std::vector<std::pair<std::string_view, E>>* Table() { return nullptr; }
};

const FieldCodec& BoolCodec();
const FieldCodec& Int32Codec();
const FieldCodec& Int64Codec();
const FieldCodec& UInt32Codec();
const FieldCodec& FloatCodec();
const FieldCodec& DoubleCodec();
const FieldCodec& StringCodec();
const FieldCodec& Vec2Codec();
const FieldCodec& Vec3Codec();
const FieldCodec& Vec4Codec();
const FieldCodec& QuatCodec();

namespace detail {

template <class V>
class RefCodec;
template <class V>
class ListCodec;
template <class V>
class OptionalCodec;
template <class E>
class EnumCodec;
template <class S>
class RecordCodec;

struct ForwardCodec : FieldCodec {
    explicit ForwardCodec(const FieldCodec& inner) : inner(inner) {}
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        inner.Load(value, data, context);
    }
    void Copy(void* target, const void* source, const CopyContext& context) const override {
        inner.Copy(target, source, context);
    }
    const FieldCodec& inner;
};

template <const FieldCodec& (*Get)()>
struct Builtin : ForwardCodec {
    Builtin() : ForwardCodec(Get()) {}
};

template <class T, class = void>
struct HasDescribe : std::false_type {};
template <class T>
struct HasDescribe<T, std::void_t<decltype(T::Describe(std::declval<Fields<T>&>()))>> : std::true_type {};

}  // namespace detail

template <>
struct FieldCodecFor<bool> {
    using Type = detail::Builtin<BoolCodec>;
};
template <>
struct FieldCodecFor<std::int32_t> {
    using Type = detail::Builtin<Int32Codec>;
};
template <>
struct FieldCodecFor<std::int64_t> {
    using Type = detail::Builtin<Int64Codec>;
};
template <>
struct FieldCodecFor<std::uint32_t> {
    using Type = detail::Builtin<UInt32Codec>;
};
template <>
struct FieldCodecFor<float> {
    using Type = detail::Builtin<FloatCodec>;
};
template <>
struct FieldCodecFor<double> {
    using Type = detail::Builtin<DoubleCodec>;
};
template <>
struct FieldCodecFor<std::string> {
    using Type = detail::Builtin<StringCodec>;
};
template <>
struct FieldCodecFor<glm::vec2> {
    using Type = detail::Builtin<Vec2Codec>;
};
template <>
struct FieldCodecFor<glm::vec3> {
    using Type = detail::Builtin<Vec3Codec>;
};
template <>
struct FieldCodecFor<glm::vec4> {
    using Type = detail::Builtin<Vec4Codec>;
};
template <>
struct FieldCodecFor<glm::quat> {
    using Type = detail::Builtin<QuatCodec>;
};
template <class E>
struct FieldCodecFor<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Type = detail::EnumCodec<E>;
};
template <class V>
struct FieldCodecFor<Ref<V>> {
    using Type = detail::RefCodec<V>;
};
template <class V>
struct FieldCodecFor<std::vector<V>> {
    using Type = detail::ListCodec<V>;
};
template <class V>
struct FieldCodecFor<std::optional<V>> {
    using Type = detail::OptionalCodec<V>;
};
template <class S>
struct FieldCodecFor<S, std::enable_if_t<detail::HasDescribe<S>::value && !std::is_base_of_v<Object, S>>> {
    using Type = detail::RecordCodec<S>;
};

}  // namespace Engine

#include "platform/scene/FieldCodecs.inl"
