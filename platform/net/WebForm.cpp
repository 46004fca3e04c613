#include "platform/net/WebForm.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <new>

namespace Engine {

void WebForm::AddField(std::string name, std::string value) {
    fields.push_back(Field{std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddField(std::string name, std::int64_t value) {
    AddField(std::move(name), std::to_string(value));
}

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType) {
    fields.push_back(Field{std::move(name), std::string(data.begin(), data.end()), true, std::move(fileName),
                           std::move(mimeType)});
}

bool WebForm::HasFiles() const {
    return std::any_of(fields.begin(), fields.end(), [](const Field& field) { return field.isFile; });
}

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
        if (!body.empty())
            body += '&';
        body += Escape(field.name);
        body += '=';
        body += Escape(field.value);
    }
    return body;
}

std::string WebForm::Escape(std::string_view text) {
    if (text.empty())
        return {};
    std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!escaped)
        throw std::bad_alloc();
    return escaped.get();
}

}  // namespace Engine
