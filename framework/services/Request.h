#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/net/WebForm.h"
#include "platform/scene/Component.h"

namespace Engine {
class Texture;
class WebTransfer;
}  // namespace Engine

namespace Korvo {

/// Request headers, sent in this order.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// One HTTP request of the framework: a component that the request manager adds to its own
/// entity, fills in and lets run.
///
/// When it starts it takes the next request number, prepares its form (a time stamp for an
/// empty POST, the number "ZRI", on demand the protected form "_E", "_H", "_P"), then makes
/// attempts, each one web transfer with a time-out. Every failure becomes an `HttpError`; the
/// request then retries, asks its owner through the retry-confirmation callback, or gives up.
/// At most one of the success and failure callbacks is called, once, and the component
/// removes itself in every ending. `Kill` ends it without any callback.
///
/// Callbacks run on the main thread inside the frame loop; an exception that escapes one is
/// logged and the request still ends as it would have.
class Request : public Engine::Component {
public:
    enum class HttpMethod { Get = 0, Post = 1 };
    enum class ResponseType { ContentPack = 0, Byte = 1, Texture = 2, Text = 3, Json = 4 };
    enum class HttpError {
        Unknown = 0,
        Offline = 1,
        Maintenance = 2,
        Unauthorized = 401,
        Forbidden = 403,
        RequestTimeout = 408,
        InternalServerError = 500,
        ServiceUnavailable = 503,
    };

    using Bytes = std::vector<std::uint8_t>;

    static constexpr int TIME_OUT = 37;
    static constexpr int TIME_OUT_BUNDLE = 87;
    static constexpr int TIME_OUT_FONT_BUNDLE = 120;

    /// The number of the most recently started request (1 to 1000, then from 0 again).
    static std::int32_t getLastRequestID();

    Request();
    ~Request() override;

    Request& SetRetryLimit(int limit);
    Request& SetHttpMethod(HttpMethod value);
    Request& SetSecureMode(bool value);
    Request& SetResponseType(ResponseType value);
    Request& SetUrl(std::string value);
    /// A form (not none) also makes the request a POST.
    Request& SetFormData(std::optional<Engine::WebForm> form);
    Request& SetHeaders(std::optional<HttpHeaders> value);
    Request& SetCacheVersion(int version);
    /// Asked, with the request, whether to try again; answer later with `Retry`.
    Request& SetRetryConfirmCallback(std::function<void(Request&)> callback);
    Request& SetFailureCallback(std::function<void(HttpError)> callback);
    /// The success callback for the result of the response type: `Bytes` (content pack and
    /// bytes), `std::unique_ptr<Engine::Texture>`, `std::string` (text) or `nlohmann::json`
    /// (a JSON object).
    template <class T>
    Request& SetSuccessCallback(std::function<void(T)> callback);

    /// The owner's answer to the retry confirmation: true tries again (after a first attempt
    /// that timed out, the form also carries "FZE", "FZERT" and "FZEUT"), false gives up.
    /// Ignored unless the request is waiting for that answer.
    void Retry(bool forceRetry);
    /// Stops at once: no callback is called and the component goes.
    void Kill();

    int retryCount = 0;
    HttpError error = HttpError::Unknown;
    std::string errorDescription;

    int reqId() const { return requestId; }
    int retryLimit() const { return limit; }
    HttpMethod method() const { return httpMethod; }
    bool secure() const { return secureMode; }
    ResponseType responseType() const { return type; }
    const std::string& url() const { return address; }
    const std::optional<Engine::WebForm>& formData() const { return form; }
    bool success() const { return succeeded; }
    bool isWaitingForRetry() const { return waitingForOwner; }

    void Start() override;
    bool WantsUpdates() const override { return false; }

    /// One successful reply, typed by the response type.
    struct Reply;

private:
    void CheckFormData();
    void BeginAttempt(bool nextFrame);
    Engine::Routine ProcRequest(bool nextFrame);
    void ProcError(std::string errorCode, bool retryable = true);
    void ProcParseError();
    void ProcResponse(Reply reply, std::int32_t serverTime);
    // The readers of the response types: each hands its result to ProcResponse.
    void ProcResponseContentPack(Bytes bundle);
    void ProcResponseByte(Bytes bytes);
    void ProcResponseTexture(std::unique_ptr<Engine::Texture> texture);
    void ProcResponseText(std::string text);
    Engine::Routine ProcResponseJson(std::string text);
    void GiveUp();
    void LazyDestroy();
    Engine::Routine LazyDestroyRoutine();
    void Remove();
    void DropCallbacks();

    std::int32_t requestId = 0;
    int limit = 3;
    std::int32_t reqTimeUTC = 0;
    float reqTime = 0.0f;
    HttpMethod httpMethod = HttpMethod::Get;
    bool secureMode = false;
    ResponseType type = ResponseType::Byte;
    std::string address;
    std::optional<Engine::WebForm> form;
    std::optional<HttpHeaders> headers;
    int cache = 0;
    bool isFontBundle = false;
    std::unique_ptr<Engine::WebTransfer> transfer;
    std::function<void(Request&)> onRetryConfirm;
    std::function<void(HttpError)> onFailure;
    std::function<void(Reply&)> onSuccess;
    bool succeeded = false;
    bool waitingForOwner = false;
    bool ended = false;
};

}  // namespace Korvo
