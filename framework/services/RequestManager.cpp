/*
 * Turns typed calls into HTTP request components and keeps a log of how long answers took. The
 * short overloads fill in defaults and forward until a full form reaches Make, which adds a
 * component to the manager's entity and sets it up; the result arrives later through the
 * callbacks. The log is a separate path: AddLatency appends to it while recording is on, and
 * GetLatency turns the entries into one string and empties it. List and switch are static state,
 * and once the list has been used a world reset clears both.
 */
#include "framework/services/RequestManager.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/net/WebForm.h"
#include "platform/render/Texture.h"
#include "platform/scene/Entity.h"
#include "platform/scene/World.h"

namespace Korvo {

ENGINE_COMPONENT(RequestManager);

// All four fields are written even when the server time is unknown: with times 100 and 0 and a
// latency of 250 the text begins "100,0,250,". A reader can therefore rely on the position of each
// field.
std::string LatencyInfo::ToString() const {
    return std::to_string(requestTime) + "," + std::to_string(requestTimeServer) + "," +
           std::to_string(latency) + "," + Engine::WebForm::Escape(url);
}

std::vector<LatencyInfo>& RequestManager::latencyList() {
    static std::vector<LatencyInfo> list;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The lambda captures nothing because the list and the flag are static, so it stays valid
        // after this call returns. It also clears the flag, so the first use after a reset
        // registers a new hook.
        Engine::World::AddResetHook([] {
            list.clear();
            useRecordRTT = false;
            hooked = false;
        });
    }
    return list;
}

// The component belongs to the entity and removes itself when the request ends, so the reference
// must not be kept beyond that point.
Request& RequestManager::CreateRequest() {
    return instance().entity().AddComponent<Request>();
}

// T has to be the result type that belongs to the response type, for example Bytes with Byte;
// nothing here checks the pair, so each caller must pass a matching one.
template <class T>
Request& RequestManager::Make(HttpMethod method, const std::string& url, Form data, int retry,
                              Request::ResponseType type, RequestCallbacks<T> callbacks) {
    Request& request = CreateRequest();
    // The form is set after the method on purpose of order: a form that is present turns the
    // request into a POST, even when Get was passed. The word template is needed because the chain
    // depends on T; without it the compiler would read the following angle bracket as a
    // comparison.
    request.SetHttpMethod(method)
        .SetSecureMode(false)
        .SetRetryLimit(retry)
        .SetResponseType(type)
        .SetUrl(url)
        .SetFormData(std::move(data))
        .SetRetryConfirmCallback(std::move(callbacks.onRetryConfirm))
        .SetFailureCallback(std::move(callbacks.onFailure))
        .template SetSuccessCallback<T>(std::move(callbacks.onSuccess));
    return request;
}

Request& RequestManager::GetContentPack(const std::string& url, int version,
                                        RequestCallbacks<Bytes> callbacks) {
    Request& request =
        Make(HttpMethod::Get, url, std::nullopt, 3, Request::ResponseType::ContentPack, std::move(callbacks));
    // The cache version is no parameter of Make, so it is added here, before the request starts.
    // The retry limit is fixed at 3, unlike the short overloads of the other kinds, which use 0.
    request.SetCacheVersion(version);
    return request;
}

void RequestManager::GetByte(HttpMethod method, const std::string& url, Form data, int retry,
                             RequestCallbacks<Bytes> callbacks) {
    Make(method, url, std::move(data), retry, Request::ResponseType::Byte, std::move(callbacks));
}
void RequestManager::GetByte(const std::string& url, RequestCallbacks<Bytes> callbacks) {
    GetByte(HttpMethod::Get, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetByte(HttpMethod method, const std::string& url, RequestCallbacks<Bytes> callbacks) {
    GetByte(method, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetByte(HttpMethod method, const std::string& url, Form data,
                             RequestCallbacks<Bytes> callbacks) {
    GetByte(method, url, std::move(data), 0, std::move(callbacks));
}

// The callback receives the texture as a unique pointer and so becomes its owner; a callback that
// does not keep it destroys it on return.
void RequestManager::GetTexture(HttpMethod method, const std::string& url, Form data, int retry,
                                RequestCallbacks<TexturePtr> callbacks) {
    Make(method, url, std::move(data), retry, Request::ResponseType::Texture, std::move(callbacks));
}
void RequestManager::GetTexture(const std::string& url, RequestCallbacks<TexturePtr> callbacks) {
    GetTexture(HttpMethod::Get, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetTexture(HttpMethod method, const std::string& url,
                                RequestCallbacks<TexturePtr> callbacks) {
    GetTexture(method, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetTexture(HttpMethod method, const std::string& url, Form data,
                                RequestCallbacks<TexturePtr> callbacks) {
    GetTexture(method, url, std::move(data), 0, std::move(callbacks));
}

void RequestManager::GetText(HttpMethod method, const std::string& url, Form data, int retry,
                             RequestCallbacks<std::string> callbacks) {
    Make(method, url, std::move(data), retry, Request::ResponseType::Text, std::move(callbacks));
}
void RequestManager::GetText(const std::string& url, RequestCallbacks<std::string> callbacks) {
    GetText(HttpMethod::Get, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetText(HttpMethod method, const std::string& url,
                             RequestCallbacks<std::string> callbacks) {
    GetText(method, url, std::nullopt, 0, std::move(callbacks));
}
void RequestManager::GetText(HttpMethod method, const std::string& url, Form data,
                             RequestCallbacks<std::string> callbacks) {
    GetText(method, url, std::move(data), 0, std::move(callbacks));
}

void RequestManager::GetJson(HttpMethod method, const std::string& url, Form data, Headers headers,
                             bool secure, int retry, RequestCallbacks<nlohmann::json> callbacks) {
    Request& request =
        Make(method, url, std::move(data), retry, Request::ResponseType::Json, std::move(callbacks));
    // Replaces the false that Make has set for the secure mode. Both values must be in place
    // before the request starts, because the start prepares the form.
    request.SetSecureMode(secure).SetHeaders(std::move(headers));
}
// The method is Post even when data is none, so a call with an address alone still sends an empty
// POST.
void RequestManager::GetJson(const std::string& url, Form data, Headers headers, bool secure,
                             RequestCallbacks<nlohmann::json> callbacks) {
    GetJson(HttpMethod::Post, url, std::move(data), std::move(headers), secure, 0, std::move(callbacks));
}
void RequestManager::GetJson(const std::string& url, RequestCallbacks<nlohmann::json> callbacks) {
    GetJson(url, std::nullopt, std::nullopt, false, std::move(callbacks));
}
void RequestManager::GetJson(const std::string& url, Form data, RequestCallbacks<nlohmann::json> callbacks) {
    GetJson(url, std::move(data), std::nullopt, false, std::move(callbacks));
}
void RequestManager::GetJson(const std::string& url, Form data, bool secure,
                             RequestCallbacks<nlohmann::json> callbacks) {
    GetJson(url, std::move(data), std::nullopt, secure, std::move(callbacks));
}
void RequestManager::GetJson(HttpMethod /*method*/, const std::string& url, Form data, bool secure,
                             int /*retry*/, RequestCallbacks<nlohmann::json> callbacks) {
    GetJson(url, std::move(data), secure, std::move(callbacks));
}

void RequestManager::AddLatency(const std::string& url, std::int32_t reqTimeUTC, float latency,
                                std::int32_t reqTimeServerUTC) {
    if (!useRecordRTT)
        return;
    LatencyInfo info;
    info.url = url;
    info.requestTime = reqTimeUTC;
    info.requestTimeServer = reqTimeServerUTC;
    // Seconds become whole milliseconds, always rounded down: 0.1239 gives 123. The product is
    // formed in double, so no float rounding can lift a value to the next millisecond first.
    info.latency = static_cast<std::int32_t>(std::floor(static_cast<double>(latency) * 1000.0));
    latencyList().push_back(std::move(info));
}

std::string RequestManager::GetLatency() {
    auto& list = latencyList();
    std::string text;
    for (const LatencyInfo& info : list) {
        // An entry is never empty, since it contains commas, so an empty text means the first
        // entry. Two entries give "first@second", with no separator at either end.
        if (!text.empty())
            text += "@";
        text += info.ToString();
    }
    // Each entry is handed out once: a second call with no new entries in between returns an empty
    // string.
    list.clear();
    return text;
}

}  // namespace Korvo
