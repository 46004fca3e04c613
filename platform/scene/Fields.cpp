/*
 * Looks up, fills and copies the fields of described types. `FieldTable::Load` walks a JSON object
 * member by member, finds the field of that name and hands its address to the field's codec;
 * `Copy` sends the fields of two objects through the same codecs. Codecs of simple values share
 * `PlainCodec`, which pairs a reader function with plain assignment. Readers throw `DataError`
 * without knowing the place, and `Load` adds it on the way out. `FieldLinks` does the lookups that
 * need the full `Entity` or `Resources`.
 */
#include "platform/scene/Fields.h"

#include <cmath>
#include <limits>

#include "platform/scene/Entity.h"
#include "platform/scene/Resources.h"

namespace Engine {

// A linear search in the order of adding, so the first of two equal names wins. The pointer leads
// into the vector and goes stale if the table grows.
const FieldInfo* FieldTable::Find(std::string_view name) const {
    for (const auto& field : fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

const MethodInfo* FieldTable::FindMethod(std::string_view name) const {
    for (const auto& method : methods) {
        if (method.name == name)
            return &method;
    }
    return nullptr;
}

// Members are applied in document order and straight into the object: fields that `data` leaves
// out keep their values, and those loaded before an error stay changed.
void FieldTable::Load(void* object, const JsonView& data, LoadContext& context, std::string_view typeName,
                      bool namesItsType) const {
    if (!data.IsObject())
        throw DataError(context.Where() + ": " + std::string(typeName) + " wants an object, got " +
                        data.Dump());
    data.ForEach([&](std::string_view key, JsonView value) {
        // Skipped before the lookup, since otherwise "type" would be reported as an unknown field.
        if (namesItsType && key == "type")
            return;
        const FieldInfo* field = Find(key);
        if (field == nullptr)
            throw DataError(context.Where() + ": " + std::string(typeName) + " has no field \"" +
                            std::string(key) + "\"");
        try {
            field->codec->Load(field->access(object), value, context);
        } catch (const DataError& error) {
            std::string message = error.what();
            // Records nest, so an error may pass through several `Load` calls. The innermost one
            // adds the place, type and field; the outer ones find the place already in the text
            // and pass the message on unchanged.
            if (message.find(context.Where()) == std::string::npos)
                message =
                    context.Where() + ": " + std::string(typeName) + "." + std::string(key) + ": " + message;
            throw DataError(message);
        }
    });
}

void FieldTable::Copy(void* target, const void* source, const CopyContext& context) const {
    // `access` takes only a mutable pointer, hence the cast; the codec gets the source back as
    // const.
    for (const auto& field : fields)
        field.codec->Copy(field.access(target), field.access(const_cast<void*>(source)), context);
}

namespace {

template <class V>
class PlainCodec : public FieldCodec {
public:
    using Reader = V (*)(const JsonView&);
    explicit PlainCodec(Reader read) : read(read) {}
    // The reader finishes before the assignment, so a value that it rejects leaves the field as it
    // was.
    void Load(void* value, const JsonView& data, LoadContext&) const override {
        *static_cast<V*>(value) = read(data);
    }
    void Copy(void* target, const void* source, const CopyContext&) const override {
        *static_cast<V*>(target) = *static_cast<const V*>(source);
    }

private:
    Reader read;
};

// Reads through 64 bits and then checks the range of `I`, so nothing wraps silently. For
// `std::uint32_t`, -1 is below and 4294967296 is above; both throw.
template <class I>
I ReadWhole(const JsonView& data) {
    std::int64_t value = data.AsInt();
    bool below = value < static_cast<std::int64_t>(std::numeric_limits<I>::min());
    // The upper bound is compared unsigned, which also suits an `I` whose maximum exceeds the
    // signed 64-bit range; `value > 0` keeps negatives from turning into huge numbers there.
    bool above = value > 0 && static_cast<std::uint64_t>(value) >
                                  static_cast<std::uint64_t>(std::numeric_limits<I>::max());
    if (below || above)
        throw DataError("number out of range: " + data.Dump());
    return static_cast<I>(value);
}

float ReadFloat(const JsonView& data) {
    double value = data.AsDouble();
    // Checked before narrowing, because converting a double beyond float's range is undefined
    // behaviour.
    if (std::abs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        throw DataError("number out of range: " + data.Dump());
    return static_cast<float>(value);
}

template <int N>
glm::vec<N, float> ReadVector(const JsonView& data) {
    glm::vec<N, float> result(0.0f);
    if (!data.IsArray() || data.Size() > static_cast<std::size_t>(N) || data.Size() < 2)
        throw DataError("expected a list of 2 to " + std::to_string(N) + " numbers, got " + data.Dump());
    // Components that a short list leaves out stay 0: [5, 7] read as three components gives (5, 7,
    // 0).
    for (std::size_t i = 0; i < data.Size(); ++i)
        result[static_cast<int>(i)] = ReadFloat(data.At(i));
    return result;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Colours may be written "#rrggbb" or "#rrggbbaa"; a list is taken as it stands.
glm::vec4 ReadVec4(const JsonView& data) {
    if (data.IsString()) {
        std::string text = data.AsString();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Starting from ones makes the six-digit form opaque, as its loop never reaches alpha.
            // "#ff8000" gives (1, 128/255, 0, 1).
            glm::vec4 colour(1.0f);
            // Seven characters give three digit pairs and nine give four; the '#' shifts each pair
            // by one.
            for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
                int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
                if (high < 0 || low < 0)
                    throw DataError("not a colour: " + text);
                colour[static_cast<int>(i)] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            return colour;
        }
        throw DataError("not a colour: " + text);
    }
    glm::vec4 value = ReadVector<4>(data);
    // Three numbers mean an opaque colour, so [1, 0, 0] gets w = 1; with two numbers both z and w
    // stay 0.
    if (data.Size() == 3)
        value.w = 1.0f;
    return value;
}

// A rotation is written as Euler degrees [x, y, z] or as a quaternion [x, y, z, w].
glm::quat ReadQuat(const JsonView& data) {
    if (data.IsArray() && data.Size() == 4) {
        glm::vec4 q = ReadVector<4>(data);
        // The data has w last, but glm's constructor takes it first. Normalising lets rounded
        // numbers still give a pure rotation.
        return glm::normalize(glm::quat(q.w, q.x, q.y, q.z));
    }
    glm::vec3 r = glm::radians(ReadVector<3>(data));
    // The rightmost factor acts first: a vector is turned about z, then x, then y. Changing the
    // order changes what the stored angles mean.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

}  // namespace

// These getters each return a static made on the first call, as the wrappers in the header keep a
// reference to it instead of a copy.
const FieldCodec& BoolCodec() {
    static const PlainCodec<bool> codec([](const JsonView& d) { return d.AsBool(); });
    return codec;
}
const FieldCodec& Int32Codec() {
    static const PlainCodec<std::int32_t> codec(&ReadWhole<std::int32_t>);
    return codec;
}
const FieldCodec& Int64Codec() {
    static const PlainCodec<std::int64_t> codec([](const JsonView& d) { return d.AsInt(); });
    return codec;
}
const FieldCodec& UInt32Codec() {
    static const PlainCodec<std::uint32_t> codec(&ReadWhole<std::uint32_t>);
    return codec;
}
const FieldCodec& FloatCodec() {
    static const PlainCodec<float> codec(&ReadFloat);
    return codec;
}
const FieldCodec& DoubleCodec() {
    static const PlainCodec<double> codec([](const JsonView& d) { return d.AsDouble(); });
    return codec;
}
const FieldCodec& StringCodec() {
    static const PlainCodec<std::string> codec([](const JsonView& d) { return d.AsString(); });
    return codec;
}
const FieldCodec& Vec2Codec() {
    static const PlainCodec<glm::vec2> codec(&ReadVector<2>);
    return codec;
}
const FieldCodec& Vec3Codec() {
    static const PlainCodec<glm::vec3> codec([](const JsonView& d) {
        glm::vec3 v = ReadVector<3>(d);
        return v;
    });
    return codec;
}
const FieldCodec& Vec4Codec() {
    static const PlainCodec<glm::vec4> codec(&ReadVec4);
    return codec;
}
const FieldCodec& QuatCodec() {
    static const PlainCodec<glm::quat> codec(&ReadQuat);
    return codec;
}

namespace FieldLinks {

// Returns the first match in the entity's component order, or null; `entity` itself must not be
// null.
Object* FindComponent(Entity* entity, const std::function<bool(Object*)>& match) {
    for (auto& component : entity->Components()) {
        if (match(component.get()))
            return component.get();
    }
    return nullptr;
}

// The message already carries the place, so `FieldTable::Load` does not prefix it again.
Object* LoadAsset(std::type_index type, const std::string& path, const LoadContext& context) {
    Object* asset = Resources::LoadObject(type, path);
    if (asset == nullptr)
        throw DataError(context.Where() + ": no resource \"" + path + "\"");
    return asset;
}

// False for null too, as `dynamic_cast` of a null pointer gives null.
bool IsEntity(Object* object) {
    return dynamic_cast<Entity*>(object) != nullptr;
}

}  // namespace FieldLinks

}  // namespace Engine
