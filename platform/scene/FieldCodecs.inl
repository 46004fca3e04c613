// Codecs of the generic field value types. Included at the end of Fields.h.

#include <charconv>
#include <typeindex>

#include "platform/scene/JsonView.h"

namespace Engine {

/// Resolution of references that data makes, implemented with the scene.
namespace FieldLinks {
/// The first component on `entity` for which `match` holds, or null.
Object* FindComponent(Entity* entity, const std::function<bool(Object*)>& match);
/// An asset of the given type loaded from a resource path; throws `DataError` when there is none.
Object* LoadAsset(std::type_index type, const std::string& path, const LoadContext& context);
bool IsEntity(Object* object);
}  // namespace FieldLinks

namespace detail {

template <class V>
class RefCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        auto& ref = *static_cast<Ref<V>*>(value);
        if (data.IsNull()) {
            ref = Ref<V>();
            return;
        }
        std::string path = data.AsString();
        if constexpr (std::is_same_v<V, Entity>) {
            context.Defer([&ref, path, &context] {
                Entity* entity = context.FindEntity(path);
                if (entity == nullptr)
                    throw DataError(context.Where() + ": no entity \"" + path + "\"");
                ref = Ref<V>(entity);
            });
        } else if constexpr (std::is_base_of_v<Component, V>) {
            context.Defer([&ref, path, &context] {
                Entity* entity = context.FindEntity(path);
                if (entity == nullptr)
                    throw DataError(context.Where() + ": no entity \"" + path + "\"");
                Object* found = FieldLinks::FindComponent(
                    entity, [](Object* candidate) { return dynamic_cast<V*>(candidate) != nullptr; });
                if (found == nullptr)
                    throw DataError(context.Where() + ": \"" + path + "\" has no component of the field's type");
                ref = Ref<V>(dynamic_cast<V*>(found));
            });
        } else {
            Object* asset = FieldLinks::LoadAsset(std::type_index(typeid(V)), path, context);
            V* typed = dynamic_cast<V*>(asset);
            if (typed == nullptr)
                throw DataError(context.Where() + ": \"" + path + "\" is not of the field's type");
            ref = Ref<V>(typed);
        }
    }

    void Copy(void* target, const void* source, const CopyContext& context) const override {
        const auto& from = *static_cast<const Ref<V>*>(source);
        auto& to = *static_cast<Ref<V>*>(target);
        V* original = from.Get();
        if (original == nullptr) {
            to = Ref<V>();
            return;
        }
        to = Ref<V>(dynamic_cast<V*>(context.Remap(original)));
    }
};

template <class V>
class ListCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        auto& list = *static_cast<std::vector<V>*>(value);
        list.clear();
        if (data.IsNull())
            return;
        if (!data.IsArray())
            throw DataError(context.Where() + ": expected a list, got " + data.Dump());
        list.resize(data.Size());
        const FieldCodec& element = CodecOf<V>();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if constexpr (std::is_same_v<V, bool>) {
                bool item = false;
                element.Load(&item, data.At(i), context);
                list[i] = item;
            } else {
                element.Load(&list[i], data.At(i), context);
            }
        }
    }

    void Copy(void* target, const void* source, const CopyContext& context) const override {
        const auto& from = *static_cast<const std::vector<V>*>(source);
        auto& to = *static_cast<std::vector<V>*>(target);
        to.clear();
        to.resize(from.size());
        const FieldCodec& element = CodecOf<V>();
        for (std::size_t i = 0; i < from.size(); ++i) {
            if constexpr (std::is_same_v<V, bool>) {
                bool in = from[i], out = false;
                element.Copy(&out, &in, context);
                to[i] = out;
            } else {
                element.Copy(&to[i], &from[i], context);
            }
        }
    }
};

template <class V>
class OptionalCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        auto& optional = *static_cast<std::optional<V>*>(value);
        if (data.IsNull()) {
            optional.reset();
            return;
        }
        optional.emplace();
        CodecOf<V>().Load(&*optional, data, context);
    }

    void Copy(void* target, const void* source, const CopyContext& context) const override {
        const auto& from = *static_cast<const std::optional<V>*>(source);
        auto& to = *static_cast<std::optional<V>*>(target);
        if (!from) {
            to.reset();
            return;
        }
        to.emplace();
        CodecOf<V>().Copy(&*to, &*from, context);
    }
};

template <class E>
class EnumCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        auto& target = *static_cast<E*>(value);
        if (data.IsString()) {
            std::string name = data.AsString();
            if (const auto* table = EnumNames<E>::Table()) {
                for (const auto& [entryName, entry] : *table) {
                    if (entryName == name) {
                        target = entry;
                        return;
                    }
                }
            }
            throw DataError(context.Where() + ": unknown value \"" + name + "\"");
        }
        target = static_cast<E>(data.AsInt());
    }

    void Copy(void* target, const void* source, const CopyContext&) const override {
        *static_cast<E*>(target) = *static_cast<const E*>(source);
    }
};

template <class S>
class RecordCodec : public FieldCodec {
public:
    void Load(void* value, const JsonView& data, LoadContext& context) const override {
        RecordFields<S>().Load(value, data, context, "record", false);
    }

    void Copy(void* target, const void* source, const CopyContext& context) const override {
        RecordFields<S>().Copy(target, source, context);
    }
};

}  // namespace detail

template <>
inline int ParseArgument<int>(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw DataError("not a whole number: " + text);
    return value;
}
template <>
inline float ParseArgument<float>(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw DataError("not a number: " + text);
    return value;
}
template <>
inline bool ParseArgument<bool>(const std::string& text) {
    if (text == "true" || text == "True" || text == "1")
        return true;
    if (text == "false" || text == "False" || text == "0")
        return false;
    throw DataError("not a flag: " + text);
}
template <>
inline std::string ParseArgument<std::string>(const std::string& text) {
    return text;
}

}  // namespace Engine
