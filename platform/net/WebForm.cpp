/*
 * Collects form fields in one ordered list and turns the text ones into a URL-encoded body. A
 * single file field switches the content type to multipart, and the sender then walks the fields
 * itself instead of using the encoded body.
 */
#include "platform/net/WebForm.h"

#include <algorithm>

namespace Engine {

void WebForm::AddField(std::string name, std::string value) {
    fields.push_back(Field{std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddField(std::string name, std::int64_t value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType) {
    // Bytes are copied one for one, zero bytes included, so the value's size, not a terminator,
    // marks its end.
    fields.push_back(Field{std::move(name), std::string(data.begin(), data.end()), true, std::move(fileName),
                           std::move(mimeType)});
}

bool WebForm::HasFiles() const {
    return std::any_of(fields.begin(), fields.end(), [](const Field& field) { return field.isFile; });
}

// The pointer leads into the field list, so adding another field can invalidate it.
const std::string* WebForm::Find(std::string_view name) const {
    for (const Field& field : fields) {
        if (field.name == name)
            return &field.value;
    }
    return nullptr;
}

std::string WebForm::ContentType() const {
    return HasFiles() ? "multipart/form-data" : "application/x-www-form-urlencoded";
}

std::string WebForm::EncodedBody() const {
    std::string body;
    for (const Field& field : fields) {
        if (field.isFile)
            continue;
        // A text field writes at least "=", so an empty body means no pair came before, even when
        // a file field was skipped.
        if (!body.empty())
            body += '&';
        body += Escape(field.name);
        body += '=';
        body += Escape(field.value);
    }
    return body;
}

std::string WebForm::Escape(std::string_view text) {
    // Spelled out rather than asked of <cctype>, whose answers follow the locale.
    auto unreserved = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '.' || c == '_' || c == '~';
    };
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            escaped += c;
        } else {
            escaped += '%';
            // High half first: "+" is 0x2B, so 2 and 11 pick "2" and "B" and give "%2B".
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 15];
        }
    }
    return escaped;
}

}  // namespace Engine
