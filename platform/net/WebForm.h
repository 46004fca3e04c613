#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The fields of an HTTP form post, in the order they were added.
///
/// A form of text fields travels URL-encoded ("application/x-www-form-urlencoded": name=value
/// pairs in field order joined by "&", names and values percent-encoded, so that "+", "/", "="
/// and "|" arrive as they were sent). A form that holds a file field travels as
/// "multipart/form-data", text and file parts in field order.
class WebForm {
public:
    struct Field {
        std::string name;
        std::string value;  // the text, or the file's bytes
        bool isFile = false;
        std::string fileName;
        std::string mimeType;
    };

    void AddField(std::string name, std::string value);
    /// The number's decimal text.
    void AddField(std::string name, std::int64_t value);
    void AddField(std::string name, int value) {
        AddField(std::move(name), static_cast<std::int64_t>(value));
    }
    // A text literal must not pick the number overload through a pointer-to-bool conversion.
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string(value)); }
    void AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                       std::string mimeType = "application/octet-stream");

    const std::vector<Field>& Fields() const { return fields; }
    bool Empty() const { return fields.empty(); }
    bool HasFiles() const;
    /// The value of the first field named `name`; nullptr when there is none.
    const std::string* Find(std::string_view name) const;

    /// "application/x-www-form-urlencoded", or "multipart/form-data" once a file was added
    /// (the transfer appends the boundary it chooses).
    std::string ContentType() const;
    /// The URL-encoded body of the text fields (file fields are not part of it).
    std::string EncodedBody() const;

    /// Percent-encodes every byte but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

private:
    std::vector<Field> fields;
};

}  // namespace Engine
