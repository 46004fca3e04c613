#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "framework/services/Request.h"

namespace Korvo {

/// One entry of the latency log: when a request's successful attempt began, the server's
/// own time from a JSON reply ("_tm", else 0), and how long the answer took.
struct LatencyInfo {
    std::string url;
    std::int32_t requestTime = 0;
    std::int32_t requestTimeServer = 0;
    std::int32_t latency = 0;  // milliseconds, rounded down

    /// "{requestTime},{requestTimeServer},{latency},{url escaped for an address}".
    std::string ToString() const;
};

/// The optional callbacks of a request made through the manager.
template <class T>
struct RequestCallbacks {
    std::function<void(T)> onSuccess = {};
    std::function<void(Request::HttpError)> onFailure = {};
    std::function<void(Request&)> onRetryConfirm = {};
};

/// The maker of HTTP requests: each call adds one `Request` component to the manager's
/// entity ("_RequestManager", kept across scene loads), fills it in and lets it run. It also
/// keeps a latency log, off unless `useRecordRTT` is switched on.
class RequestManager : public SingletonMB<RequestManager> {
public:
    using HttpMethod = Request::HttpMethod;
    using Bytes = Request::Bytes;
    using Form = std::optional<Engine::WebForm>;
    using Headers = std::optional<HttpHeaders>;

    static inline bool useRecordRTT = false;

    /// A new request component on the manager's entity, not yet filled in.
    static Request& CreateRequest();

    static Request& GetContentPack(const std::string& url, int version,
                                   RequestCallbacks<Bytes> callbacks = {});

    static void GetByte(HttpMethod method, const std::string& url, Form data, int retry,
                        RequestCallbacks<Bytes> callbacks = {});
    static void GetByte(const std::string& url, RequestCallbacks<Bytes> callbacks = {});
    static void GetByte(HttpMethod method, const std::string& url, RequestCallbacks<Bytes> callbacks = {});
    static void GetByte(HttpMethod method, const std::string& url, Form data,
                        RequestCallbacks<Bytes> callbacks = {});

    using TexturePtr = std::unique_ptr<Engine::Texture>;
    static void GetTexture(HttpMethod method, const std::string& url, Form data, int retry,
                           RequestCallbacks<TexturePtr> callbacks = {});
    static void GetTexture(const std::string& url, RequestCallbacks<TexturePtr> callbacks = {});
    static void GetTexture(HttpMethod method, const std::string& url,
                           RequestCallbacks<TexturePtr> callbacks = {});
    static void GetTexture(HttpMethod method, const std::string& url, Form data,
                           RequestCallbacks<TexturePtr> callbacks = {});

    static void GetText(HttpMethod method, const std::string& url, Form data, int retry,
                        RequestCallbacks<std::string> callbacks = {});
    static void GetText(const std::string& url, RequestCallbacks<std::string> callbacks = {});
    static void GetText(HttpMethod method, const std::string& url,
                        RequestCallbacks<std::string> callbacks = {});
    static void GetText(HttpMethod method, const std::string& url, Form data,
                        RequestCallbacks<std::string> callbacks = {});

    /// The full form: method, protected mode and retry limit as given.
    static void GetJson(HttpMethod method, const std::string& url, Form data, Headers headers, bool secure,
                        int retry, RequestCallbacks<nlohmann::json> callbacks = {});
    /// The rest are POSTs with retry limit 0.
    static void GetJson(const std::string& url, Form data, Headers headers, bool secure,
                        RequestCallbacks<nlohmann::json> callbacks = {});
    static void GetJson(const std::string& url, RequestCallbacks<nlohmann::json> callbacks = {});
    static void GetJson(const std::string& url, Form data, RequestCallbacks<nlohmann::json> callbacks = {});
    static void GetJson(const std::string& url, Form data, bool secure,
                        RequestCallbacks<nlohmann::json> callbacks = {});
    /// Behaves as `GetJson(url, data, secure, callbacks)`: a POST with retry limit 0, whatever
    /// `method` and `retry` say.
    static void GetJson(HttpMethod method, const std::string& url, Form data, bool secure, int retry,
                        RequestCallbacks<nlohmann::json> callbacks = {});

    /// Called by every successful request; `latency` in seconds. Recorded only while
    /// `useRecordRTT` is on.
    static void AddLatency(const std::string& url, std::int32_t reqTimeUTC, float latency,
                           std::int32_t reqTimeServerUTC = 0);
    /// The log's entries joined with "@" ("" when empty); empties the log.
    static std::string GetLatency();

    bool WantsUpdates() const override { return false; }

private:
    template <class T>
    static Request& Make(HttpMethod method, const std::string& url, Form data, int retry,
                         Request::ResponseType type, RequestCallbacks<T> callbacks);

    static std::vector<LatencyInfo>& latencyList();
};

}  // namespace Korvo
