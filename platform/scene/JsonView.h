#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// A read-only view of one JSON value, so that headers can read data without including
/// the JSON library. It is valid while the document it points into lives.
class JsonView {
public:
    JsonView() = default;
    /// Wraps a value of the JSON library; `node` points at an `nlohmann::json`.
    explicit JsonView(const void* node) : node(node) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each accessor throws `DataError` when the value has another type.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    std::string AsString() const;

    /// Arrays and objects.
    std::size_t Size() const;
    JsonView At(std::size_t index) const;
    /// The member of an object, or a null view when absent.
    JsonView Get(std::string_view key) const;
    bool Has(std::string_view key) const;
    /// Members of an object in document order.
    void ForEach(const std::function<void(std::string_view key, JsonView value)>& visit) const;

    /// The value written back as compact JSON text, for messages.
    std::string Dump() const;

    const void* Raw() const { return node; }

private:
    const void* node = nullptr;
};

}  // namespace Engine
