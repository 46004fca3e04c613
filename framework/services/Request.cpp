/*
 * Runs one web request from setup to callback and then removes itself from the scene. The setters
 * return the object for chaining; `Start` numbers the request, prepares the form once and launches
 * `ProcRequest` as a scheduled routine. A reply goes through the `ProcResponse` methods to the
 * success callback, a failure through `ProcError`, which retries, asks the owner or gives up.
 * `ended` is the shared stop sign: routines test it after a wait, because the request may have
 * been killed meanwhile. Callbacks are moved out and cleared before the final one runs, so an
 * outcome is delivered once.
 */
#include "framework/services/Request.h"

#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "framework/foundation/ConvertUtil.h"
#include "framework/foundation/DeviceUtil.h"
#include "framework/foundation/JsonExtensions.h"
#include "framework/foundation/NumberText.h"
#include "framework/foundation/RoutineUtil.h"
#include "framework/foundation/TimeUtil.h"
#include "framework/services/EncryptedPrefs.h"
#include "framework/services/RequestManager.h"
#include "platform/async/Async.h"
#include "platform/async/Scheduler.h"
#include "platform/device/Clock.h"
#include "platform/device/Log.h"
#include "platform/net/WebTransfer.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"

namespace Korvo {

ENGINE_COMPONENT(Request);

// Carries any kind of result along one path. Only the member that fits the response type is
// filled, and each success callback takes the member of its own type, so the two must agree: a
// text callback on a JSON request receives an empty string.
struct Request::Reply {
    Bytes bytes;
    std::string text;
    std::unique_ptr<Engine::Texture> texture;
    nlohmann::json json;
};

namespace {

// Shared by all requests. Ids run from 1 to 1000, then 0, then 1 again, so an id is not unique for
// long.
std::int32_t REQ_ID = 0;

std::string Trimmed(std::string_view text) {
    return std::string(NumberText::Trim(text));
}

/// The invariant general date-and-time text of now in UTC: "12/18/2026 02:24:21".
std::string NowText() {
    std::time_t now = static_cast<std::time_t>(Engine::Clock::NowUnixSeconds());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // `tm_mon` counts from 0 and `tm_year` from 1900: 11 and 126 print as 12 and 2026.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900,
                       utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Guards the cast in `CodeOf`: a number outside this list never becomes an `HttpError` there.
bool IsKnownError(int code) {
    switch (code) {
        case 0:
        case 1:
        case 2:
        case 401:
        case 403:
        case 408:
        case 500:
        case 503:
            return true;
        default:
            return false;
    }
}

/// The code that leads an error text: "503 Service Unavailable" is 503, "404 Not Found" and
/// any text that does not begin with a number are `InternalServerError`.
Request::HttpError CodeOf(std::string_view text) {
    std::string_view head = text.substr(0, 3);
    int code = 0;
    auto [end, failure] = std::from_chars(head.data(), head.data() + head.size(), code);
    // The number must fill the whole head: "1" passes as 1, but "40x" stops after two characters
    // and falls back. A text shorter than three characters is simply taken whole.
    if (failure != std::errc() || end != head.data() + head.size() || !IsKnownError(code))
        return Request::HttpError::InternalServerError;
    return static_cast<Request::HttpError>(code);
}

/// Only web addresses are attempted; anything else could never succeed, so it fails once.
bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// An unset callback is skipped. The lambda refers to the caller's variables, so it has to run
// before this function returns.
template <class Callback, class... Args>
void Invoke(const char* where, const Callback& callback, Args&&... args) {
    if (!callback)
        return;
    Engine::FrameLoop::Guard(where, [&] { callback(std::forward<Args>(args)...); });
}

}  // namespace

Request::Request() = default;
Request::~Request() = default;

std::int32_t Request::getLastRequestID() {
    return REQ_ID;
}

// The value limits attempts, not repeats: 3 allows three sends in all, and -1 sets no limit. A
// send that fails is never followed by an automatic one at 0 or 1.
Request& Request::SetRetryLimit(int value) {
    limit = value;
    return *this;
}

Request& Request::SetHttpMethod(HttpMethod value) {
    httpMethod = value;
    return *this;
}

// Works in both directions: `CheckFormData` encrypts the form and `ProcResponseJson` decrypts the
// reply. Replies of the other types are handed over undeciphered.
Request& Request::SetSecureMode(bool value) {
    secureMode = value;
    return *this;
}

Request& Request::SetResponseType(ResponseType value) {
    type = value;
    return *this;
}

Request& Request::SetUrl(std::string value) {
    address = std::move(value);
    return *this;
}

Request& Request::SetFormData(std::optional<Engine::WebForm> value) {
    form = std::move(value);
    // A form implies Post. Passing none leaves the method alone, and a Post without a form gets a
    // small default one in `CheckFormData`.
    if (form)
        httpMethod = HttpMethod::Post;
    return *this;
}

Request& Request::SetHeaders(std::optional<HttpHeaders> value) {
    headers = std::move(value);
    return *this;
}

Request& Request::SetCacheVersion(int version) {
    cache = version;
    return *this;
}

Request& Request::SetRetryConfirmCallback(std::function<void(Request&)> callback) {
    onRetryConfirm = std::move(callback);
    return *this;
}

Request& Request::SetFailureCallback(std::function<void(HttpError)> callback) {
    onFailure = std::move(callback);
    return *this;
}

// All specialisations write the same `onSuccess`, so the last one set wins. The wrapper is never
// empty, even around an empty callback, hence the test inside it. The result is moved out, so a
// `Reply` serves one call.
template <>
Request& Request::SetSuccessCallback<Request::Bytes>(std::function<void(Bytes)> callback) {
    onSuccess = [callback = std::move(callback)](Reply& reply) {
        if (callback)
            callback(std::move(reply.bytes));
    };
    return *this;
}

template <>
Request& Request::SetSuccessCallback<std::string>(std::function<void(std::string)> callback) {
    onSuccess = [callback = std::move(callback)](Reply& reply) {
        if (callback)
            callback(std::move(reply.text));
    };
    return *this;
}

template <>
Request& Request::SetSuccessCallback<std::unique_ptr<Engine::Texture>>(
    std::function<void(std::unique_ptr<Engine::Texture>)> callback) {
    onSuccess = [callback = std::move(callback)](Reply& reply) {
        if (callback)
            callback(std::move(reply.texture));
    };
    return *this;
}

template <>
Request& Request::SetSuccessCallback<nlohmann::json>(std::function<void(nlohmann::json)> callback) {
    onSuccess = [callback = std::move(callback)](Reply& reply) {
        if (callback)
            callback(std::move(reply.json));
    };
    return *this;
}

void Request::Start() {
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        // The hook clears `hooked` too, so the first `Start` after a reset registers it again.
        Engine::World::AddResetHook([] {
            REQ_ID = 0;
            hooked = false;
        });
    }
    // A request that was killed or has given up cannot be started again.
    if (ended)
        return;
    REQ_ID += 1;
    if (REQ_ID > 1000)
        REQ_ID = 0;
    requestId = REQ_ID;
    // Reset here and not in `BeginAttempt`, so retries keep their id and go on counting.
    retryCount = 0;
    CheckFormData();
    BeginAttempt(false);
}

void Request::CheckFormData() {
    if (httpMethod == HttpMethod::Post && !form) {
        form.emplace();
        form->AddField("_now", NowText());
    }
    if (!form)
        return;
    // Added before the wrapping below, so in secure mode the id travels inside the encrypted body.
    // `REQ_ID` is still this request's own id, as `Start` has just set it.
    form->AddField("ZRI", static_cast<std::int64_t>(REQ_ID));
    // A form with files is left unwrapped here, and `ProcRequest` then refuses it in secure mode.
    if (secureMode && !form->HasFiles()) {
        Engine::WebForm protectedForm;
        protectedForm.AddField("_E", "1");
        // `_H` keeps the content type of the original form, because `_P` holds that form's encoded
        // body and the new form has a type of its own.
        protectedForm.AddField("_H", form->ContentType());
        protectedForm.AddField("_P", ConvertUtil::EncryptData(form->EncodedBody()));
        form = std::move(protectedForm);
    }
}

void Request::BeginAttempt(bool nextFrame) {
    Engine::Scheduler::Start(ProcRequest(nextFrame), this);
}

Engine::Routine Request::ProcRequest(bool nextFrame) {
    // A retry waits a frame, so a failure that comes at once, such as being offline, cannot loop
    // within a single frame.
    if (nextFrame)
        co_await Engine::WaitForNextFrame{};
    if (ended)
        co_return;
    // Returns before `retryCount` grows, so an attempt made offline is not counted against the
    // limit.
    if (!DeviceUtil::CanUseInternet()) {
        ProcError("1");
        co_return;
    }
    if (!IsWebAddress(address) || (secureMode && form && form->HasFiles())) {
        // An address that is no web address can never succeed (and a file cannot travel in
        // the protected form): trying again would only repeat the failure.
        ProcError("0", false);
        co_return;
    }
    // Marks addresses that get their own timeout as content packs and that `ProcError` does not
    // retry.
    isFontBundle = address.find("/font/") != std::string::npos;
    retryCount += 1;
    // Two clocks on purpose: the timestamp dates the request for the latency record, while the
    // time since startup measures its length.
    reqTimeUTC = TimeUtil::GetTimeStamp();
    reqTime = static_cast<float>(Engine::Time::realtimeSinceStartup());

    // The form decides between Post and Get, not `httpMethod`; `CheckFormData` has already given
    // every Post a form. A texture request comes first and sends no form.
    if (type == ResponseType::Texture)
        transfer = Engine::WebTransfer::GetTexture(address);
    else if (form)
        transfer = Engine::WebTransfer::Post(address, *form);
    else
        transfer = Engine::WebTransfer::Get(address);
    if (headers) {
        for (auto& [name, value] : *headers)
            transfer->SetRequestHeader(name, value);
    }
    int timeout = TIME_OUT;
    if (type == ResponseType::ContentPack)
        timeout = isFontBundle ? TIME_OUT_FONT_BUNDLE : TIME_OUT_BUNDLE;
    transfer->SetTimeout(timeout);
    transfer->Send();

    {
        // Through a handle: a kill may drop the transfer while this waits.
        auto wait = Engine::Async::WaitUntilDone(Engine::Ref<Engine::WebTransfer>(transfer.get()));
        co_await wait;
    }
    // `Remove` may have run during the wait and released the transfer, so both are tested before
    // any use of it.
    if (ended || transfer == nullptr)
        co_return;

    if (transfer->IsNetworkError() || transfer->IsHttpError() || !transfer->Error().empty()) {
        // Connectivity is checked again, so a connection lost during the transfer is reported as
        // offline whatever the error text says.
        if (!DeviceUtil::CanUseInternet())
            ProcError("1");
        else if (transfer->ResponseCode() == 408)
            ProcError("408");
        else
            ProcError(transfer->Error());
        co_return;
    }

    switch (type) {
        case ResponseType::ContentPack:
            ProcResponseContentPack(transfer->Data());
            break;
        case ResponseType::Byte:
            ProcResponseByte(transfer->Data());
            break;
        case ResponseType::Texture:
            ProcResponseTexture(transfer->TakeTexture());
            break;
        case ResponseType::Text: {
            std::string text = Trimmed(transfer->Text());
            // A reply of nothing but white space counts as a failure. The error text is empty at
            // this point, so `ProcError` turns it into "0".
            if (text.empty()) {
                ProcError(transfer->Error());
                co_return;
            }
            ProcResponseText(std::move(text));
            break;
        }
        case ResponseType::Json: {
            std::string text = Trimmed(transfer->Text());
            if (text.empty()) {
                ProcError(transfer->Error());
                co_return;
            }
            // The text is already a copy, so the transfer can go before the JSON step waits for
            // the end of the frame.
            transfer.reset();
            co_await ProcResponseJson(std::move(text));
            break;
        }
    }
    transfer.reset();
    // `succeeded` is also set when the server reported an error in its JSON, since the exchange is
    // finished then as well. After a parse failure `LazyDestroy` does the removal instead.
    if (succeeded)
        Remove();
}

Engine::Routine Request::ProcResponseJson(std::string text) {
    std::optional<nlohmann::json> json;
    try {
        // Decryption stands inside the `try`, so a reply that cannot be deciphered ends as a parse
        // error and not as an exception leaving the routine.
        if (secureMode)
            text = ConvertUtil::DecryptData(text);
        if (text.starts_with("{") || text.starts_with("[")) {
            nlohmann::json parsed = nlohmann::json::parse(text);
            // A document whose top level is no object yields no dictionary to hand over.
            if (parsed.is_object())
                json = std::move(parsed);
        }
    } catch (const std::exception&) {
        // A reply that does not decipher or does not parse is the server's fault, like a reply
        // that is no JSON at all.
    }
    // This also catches valid JSON of the wrong shape: "[1,2]" parses, but leaves `json` empty.
    if (!json) {
        ProcParseError();
        co_return;
    }
    co_await RoutineUtil::waitForEndOfFrame;
    if (ended)
        co_return;

    std::int32_t serverTime = 0;
    try {
        serverTime = JsonExtensions::GetInt(*json, "_tm", 0);
    } catch (const std::exception&) {
        // A server time that is no integer only loses the latency record its time.
    }
    auto found = json->find("error");
    bool hasError = false;
    std::string errorText;
    // A null or empty "error" counts as success. {"error":"1"} gives `Unauthorized`, and
    // {"error":"busy"} gives `InternalServerError`.
    if (found != json->end() && !found->is_null()) {
        errorText = JsonExtensions::TextOf(*found);
        hasError = !errorText.empty();
    }
    if (hasError) {
        // The server did answer, so there is no retry; this flag makes `ProcRequest` remove the
        // request.
        succeeded = true;
        error = errorText == "1" ? HttpError::Unauthorized : HttpError::InternalServerError;
        auto callback = std::move(onFailure);
        DropCallbacks();
        Invoke("Request failure", callback, error);
        co_return;
    }
    Reply reply;
    reply.json = std::move(*json);
    ProcResponse(std::move(reply), serverTime);
}

void Request::ProcResponseContentPack(Bytes bundle) {
    Reply reply;
    reply.bytes = std::move(bundle);
    ProcResponse(std::move(reply), 0);
}

void Request::ProcResponseByte(Bytes bytes) {
    Reply reply;
    reply.bytes = std::move(bytes);
    ProcResponse(std::move(reply), 0);
}

void Request::ProcResponseTexture(std::unique_ptr<Engine::Texture> texture) {
    Reply reply;
    reply.texture = std::move(texture);
    ProcResponse(std::move(reply), 0);
}

void Request::ProcResponseText(std::string text) {
    Reply reply;
    reply.text = std::move(text);
    ProcResponse(std::move(reply), 0);
}

void Request::ProcResponse(Reply reply, std::int32_t serverTime) {
    succeeded = true;
    RequestManager::AddLatency(
        address, reqTimeUTC, static_cast<float>(Engine::Time::realtimeSinceStartup()) - reqTime, serverTime);
    // Moved to a local first, so the function object outlives `DropCallbacks` and a callback that
    // kills the request does not destroy itself while running. The removal is left to
    // `ProcRequest`.
    auto callback = std::move(onSuccess);
    DropCallbacks();
    Invoke("Request success", callback, reply);
}

// Final at once: an unreadable reply is neither repeated nor put to the owner.
void Request::ProcParseError() {
    Engine::Log::Warning(
        fmt::format("[KORVO::Request] {0}(id={1}):: url = {2}", "ProcParseError", requestId, address));
    transfer.reset();
    auto callback = std::move(onFailure);
    DropCallbacks();
    error = HttpError::InternalServerError;
    Invoke("Request failure", callback, HttpError::InternalServerError);
    LazyDestroy();
}

// The code is taken by value: it may be the text of the transfer that this releases.
void Request::ProcError(std::string errorCode,  // NOLINT(performance-unnecessary-value-param)
                        bool retryable) {
    Engine::Log::Warning(
        fmt::format("[KORVO::Request] {0}(id={1}):: url = {2}", "ProcError", requestId, address));
    transfer.reset();
    // An empty text becomes "0", so there is a code to read.
    errorDescription = Trimmed(errorCode.empty() ? std::string("0") : errorCode);
    error = CodeOf(errorDescription);
    if (!retryable || isFontBundle) {
        GiveUp();
        return;
    }
    // With a confirmation callback set, these two errors are put to the owner even when the limit
    // is reached. Without one they go on to the limit check below.
    if (error == HttpError::Offline || error == HttpError::RequestTimeout) {
        if (onRetryConfirm) {
            // Set before the callback, which may call `Retry` directly; `Retry` ignores calls
            // while this is false.
            waitingForOwner = true;
            Invoke("Request retry confirmation", onRetryConfirm, *this);
            return;
        }
    } else if (error == HttpError::Unauthorized || error == HttpError::Forbidden) {
        GiveUp();
        return;
    }
    // With a limit of 3, failures after the first and second send go on, and the one after the
    // third gives up.
    if (limit != -1 && retryCount >= limit) {
        GiveUp();
        return;
    }
    if (onRetryConfirm) {
        waitingForOwner = true;
        Invoke("Request retry confirmation", onRetryConfirm, *this);
        return;
    }
    BeginAttempt(true);
}

// The owner's answer to the confirmation callback, given inside it or later. Each question accepts
// one answer, and false ends the request with the last error.
void Request::Retry(bool forceRetry) {
    if (!waitingForOwner || ended)
        return;
    waitingForOwner = false;
    if (!forceRetry) {
        GiveUp();
        return;
    }
    // Adds the time of the first send after its timeout. The test for the first attempt keeps
    // later timeouts from adding the same fields again.
    if (form && error == HttpError::RequestTimeout && retryCount == 1) {
        form->AddField("FZE", 1);
        form->AddField("FZERT", EncryptedPrefs::FloatText(reqTime));
        form->AddField("FZEUT", static_cast<std::int64_t>(reqTimeUTC));
    }
    BeginAttempt(true);
}

void Request::GiveUp() {
    auto callback = std::move(onFailure);
    DropCallbacks();
    Invoke("Request failure", callback, error);
    LazyDestroy();
}

// Puts the removal off to the end of the frame, so the object still exists for the methods that
// are returning through it. If the failure callback already killed the request, nothing more is
// scheduled.
void Request::LazyDestroy() {
    if (ended)
        return;
    ended = true;
    Engine::Scheduler::Start(LazyDestroyRoutine(), this);
}

Engine::Routine Request::LazyDestroyRoutine() {
    co_await RoutineUtil::waitForEndOfFrame;
    Remove();
}

void Request::Kill() {
    // The attempt's routine sees `ended` at its next step and stops; it may be the caller.
    Remove();
}

// May run twice, for example when the success callback calls `Kill` and `ProcRequest` then removes
// the request as usual. The test at the end keeps the second run from destroying it again.
void Request::Remove() {
    ended = true;
    waitingForOwner = false;
    transfer.reset();
    DropCallbacks();
    if (!IsBeingDestroyed())
        Engine::SceneManager::Destroy(*this);
}

// Also releases whatever the callbacks captured, without waiting for the object itself to go.
void Request::DropCallbacks() {
    onRetryConfirm = nullptr;
    onFailure = nullptr;
    onSuccess = nullptr;
}

}  // namespace Korvo
