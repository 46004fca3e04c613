/*
 * Offers downloads with simple callbacks or as awaitable tasks, and keeps texts and textures in
 * cache files. JSON, bytes with a callback, and cache misses go through RequestManager; the
 * awaitable downloads drive a web transfer directly, without its request components. Texts and
 * textures first look for a file named after the address, and only when there is none do they
 * download, store the result and then deliver it. Failures of the byte downloads are also
 * reported, through one shared reporter that falls back to analytics.
 */
#include "framework/services/RequestUtil.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/foundation/ConvertUtil.h"
#include "framework/services/AnalyticControl.h"
#include "framework/services/DownloadedTexture.h"
#include "framework/services/RequestManager.h"
#include "platform/async/Async.h"
#include "platform/device/DataFolder.h"
#include "platform/net/CacheFile.h"
#include "platform/net/WebTransfer.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"
#include "platform/widgets/visual/UITexture.h"

namespace Korvo {
namespace {

using Reporter = std::function<void(const std::string&, const std::string&, const std::string&)>;

// An empty function is the normal state and means that reports go to analytics. Being a local
// static, the reporter is built on first use.
Reporter& ExceptionReporter() {
    static Reporter reporter;
    return reporter;
}

// Caught download failures are not logged: they go to analytics as caught exceptions.
void Report(const std::string& name, const std::string& reason, const std::string& text) {
    if (const Reporter& reporter = ExceptionReporter())
        reporter(name, reason, text);
    else
        AnalyticControl::RecordCustomException(name, reason, std::string_view(text));
}

// The error code overload does not throw, so a path that cannot be examined counts as absent. A
// folder of that name does not count as a cached file either.
bool Exists(const std::string& path) {
    std::error_code failed;
    return !path.empty() && std::filesystem::is_regular_file(path, failed);
}

}  // namespace

// Passing an empty function returns to analytics at once. The hook is registered once however
// often the reporter is replaced, and it clears the flag so that the first call after a world
// reset registers it again.
void RequestUtil::SetExceptionReporter(Reporter reporter) {
    static bool hooked = false;
    ExceptionReporter() = std::move(reporter);
    if (!hooked) {
        hooked = true;
        Engine::World::AddResetHook([] {
            ExceptionReporter() = nullptr;
            hooked = false;
        });
    }
}

// The name depends on the whole address, so the same picture with "?v=1" and "?v=2" gets two
// files. The folder may come with or without its final slash: "/tmp/c" and "/tmp/c/" give the same
// path.
std::string RequestUtil::GetCacheFilepath(const std::string& url, const std::string& path) {
    std::string folder = path.empty() ? Engine::DataFolder::Path().string() : path;
    if (!folder.ends_with("/"))
        folder += "/";
    return folder + ConvertUtil::MD5(url);
}

// Looks only in the default folder, so a file stored under a path of the caller's own is not
// found. The prefix test is case-sensitive and also lets https through.
bool RequestUtil::IsCached(const std::string& url) {
    return !url.empty() && url.starts_with("http") && Exists(GetCacheFilepath(url));
}

// The argument is hashed like an address, so it must be the original key and not the path of a
// cache file. Unlike IsCached it accepts keys that do not begin with http.
bool RequestUtil::IsCachedFile(const std::string& filename) {
    return !filename.empty() && Exists(GetCacheFilepath(filename));
}

void RequestUtil::Api(const std::string& url, std::optional<Engine::WebForm> data,
                      const JsonCallback& callback) {
    Api(url, std::move(data), std::nullopt, false, callback);
}

void RequestUtil::Api(const std::string& url, std::optional<Engine::WebForm> data, bool secure,
                      const JsonCallback& callback) {
    Api(url, std::move(data), std::nullopt, secure, callback);
}

void RequestUtil::Api(const std::string& url, std::optional<Engine::WebForm> data,
                      std::optional<HttpHeaders> headers, const JsonCallback& callback) {
    Api(url, std::move(data), std::move(headers), false, callback);
}

// The other overloads end here, with no headers or secure mode false where the caller gave none.
// The request is a POST without retries.
void RequestUtil::Api(const std::string& url, std::optional<Engine::WebForm> data,
                      std::optional<HttpHeaders> headers, bool secure, const JsonCallback& callback) {
    RequestCallbacks<nlohmann::json> callbacks;
    // The callback is captured by copy because the answer comes after the caller's reference may
    // have gone. The pointer it receives refers to the lambda's argument and is valid only during
    // the call, so whoever needs the JSON later must copy it.
    callbacks.onSuccess = [callback](const nlohmann::json& json) {
        if (callback)
            callback(&json);
    };
    callbacks.onFailure = [callback](Request::HttpError) {
        if (callback)
            callback(nullptr);
    };
    RequestManager::GetJson(url, std::move(data), std::move(headers), secure, std::move(callbacks));
}

void RequestUtil::Byte(const std::string& url, const BytesCallback& callback) {
    RequestCallbacks<Bytes> callbacks;
    callbacks.onSuccess = [callback](Bytes bytes) {
        if (callback)
            callback(std::move(bytes));
    };
    // The report carries the number of the error value, such as "408" for a request time-out, and
    // is made even without a callback. An empty optional marks the failure, so a successful reply
    // of zero bytes can still be told apart.
    callbacks.onFailure = [callback, url](Request::HttpError error) {
        Report(std::to_string(static_cast<int>(error)), "RequestUtil.Byte: internal onFailure", url);
        if (callback)
            callback(std::nullopt);
    };
    RequestManager::GetByte(url, std::move(callbacks));
}

// In the reported reason, "ByteAsync1" stands for the overloads without a cancellation token and
// "ByteAsync2" for those with one; a form does not change the label.
Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url) {
    return Download(std::move(url), std::nullopt, {}, "RequestUtil.ByteAsync1: internal onFailure");
}

Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Engine::CancellationToken ct) {
    return Download(std::move(url), std::nullopt, ct, "RequestUtil.ByteAsync2: internal onFailure");
}

Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Engine::WebForm form) {
    return Download(std::move(url), std::move(form), {}, "RequestUtil.ByteAsync1: internal onFailure");
}

Engine::Task<RequestUtil::Bytes> RequestUtil::ByteAsync(std::string url, Engine::CancellationToken ct,
                                                        Engine::WebForm form) {
    return Download(std::move(url), std::move(form), ct, "RequestUtil.ByteAsync2: internal onFailure");
}

// The parameters are taken by value because they live in the coroutine's frame across the wait;
// references could dangle once the caller has moved on. The frame also owns the transfer, which
// must outlive the wait on it.
Engine::Task<RequestUtil::Bytes> RequestUtil::Download(std::string url, std::optional<Engine::WebForm> form,
                                                       Engine::CancellationToken ct, std::string reason) {
    std::unique_ptr<Engine::WebTransfer> transfer =
        form ? Engine::WebTransfer::Post(url, std::move(*form)) : Engine::WebTransfer::Get(url);
    transfer->SetTimeout(BYTE_ASYNC_TIME_OUT);
    transfer->Send();
    {
        auto wait = Engine::Async::WaitUntilDone(*transfer, ct);
        co_await wait;
    }
    // The outcome is read only after the wait. Here the report names the transfer's own response
    // code, not an HttpError value: a 404 is reported as "404" and thrown with responseCode 404,
    // which the awaiting code has to catch.
    if (transfer->GetOutcome() != Engine::WebTransfer::Outcome::Success) {
        Report(std::to_string(transfer->ResponseCode()), reason, url);
        throw DownloadError(transfer->Error(), transfer->ResponseCode());
    }
    co_return transfer->Data();
}

void RequestUtil::Text(const std::string& url, const TextCallback& callback) {
    Text(url, GetCacheFilepath(url), callback);
}

// An existing file wins and the address is not contacted; the callback then runs before this call
// returns, so callers must be ready for that. An empty path turns caching off for both reading and
// writing.
void RequestUtil::Text(const std::string& url, const std::string& cacheFilepath,
                       const TextCallback& callback) {
    if (!cacheFilepath.empty() && Exists(cacheFilepath))
        Text_LoadCache(cacheFilepath, callback);
    else
        Text_RequestAndMakeCache(url, cacheFilepath, callback);
}

void RequestUtil::Text_LoadCache(const std::string& filepath, const TextCallback& callback) {
    std::optional<std::string> text = Engine::CacheFile::Read(filepath);
    if (callback)
        callback(std::move(text));
}

void RequestUtil::Text_RequestAndMakeCache(const std::string& url, const std::string& filepath,
                                           const TextCallback& callback) {
    RequestCallbacks<std::string> callbacks;
    callbacks.onSuccess = [callback, filepath](std::string text) {
        // The file is written first because the next step moves the text away. It also means that
        // the write has already been attempted when the callback runs.
        if (!filepath.empty())
            Engine::CacheFile::WriteAtomically(filepath, text);
        if (callback)
            callback(std::move(text));
    };
    callbacks.onFailure = [callback](Request::HttpError) {
        if (callback)
            callback(std::nullopt);
    };
    RequestManager::GetText(Request::HttpMethod::Get, url, std::move(callbacks));
}

// The empty path makes the shared routine skip the file, leaving a plain download.
void RequestUtil::Text_Request(const std::string& url, const TextCallback& callback) {
    Text_RequestAndMakeCache(url, {}, callback);
}

RequestUtil::TextureSink RequestUtil::ShowOn(Engine::UITexture& widget) {
    // The sink holds a reference that is checked on delivery, since the widget may go while a
    // download runs. If it has gone, the texture is destroyed with the unique pointer.
    return [target = Engine::Ref<Engine::UITexture>(&widget)](std::unique_ptr<Engine::Texture> texture) {
        if (Engine::UITexture* live = target.Get())
            DownloadedTexture::Show(*live, std::move(texture));
    };
}

void RequestUtil::Texture(const std::string& url, Engine::UITexture& uiTexture,
                          const std::function<void(bool)>& callback) {
    Texture(url, ShowOn(uiTexture), callback);
}

void RequestUtil::Texture(const std::string& url, const TextureSink& uiTexture,
                          const std::function<void(bool)>& callback) {
    Texture(url, GetCacheFilepath(url), uiTexture, callback);
}

void RequestUtil::Texture(const std::string& url, const std::string& cacheFilepath,
                          const TextureSink& uiTexture, const std::function<void(bool)>& callback) {
    if (!cacheFilepath.empty() && Exists(cacheFilepath))
        Texture_LoadCache(cacheFilepath, uiTexture, callback);
    else
        Texture_RequestAndMakeCache(url, cacheFilepath, uiTexture, callback);
}

void RequestUtil::Texture_LoadCache(const std::string& filepath, const TextureSink& uiTexture,
                                    const std::function<void(bool)>& callback) {
    std::unique_ptr<Engine::Texture> texture = Engine::CacheFile::ReadTexture(filepath);
    // Must be noted before the texture is moved into the sink: afterwards the pointer is null and
    // a success would look like a failure.
    const bool decoded = texture != nullptr;
    if (!decoded) {
        // A cache file is never replaced while it exists: one that does not decode would fail
        // for good, so it goes, and the next call downloads again.
        std::error_code ignored;
        // The error code keeps a failed removal from throwing, so the callback is still reached.
        std::filesystem::remove(filepath, ignored);
    } else if (uiTexture) {
        uiTexture(std::move(texture));
    }
    if (callback)
        callback(decoded);
}

void RequestUtil::Texture_RequestAndMakeCache(const std::string& url, const std::string& filepath,
                                              const TextureSink& uiTexture,
                                              const std::function<void(bool)>& callback) {
    RequestCallbacks<std::unique_ptr<Engine::Texture>> callbacks;
    callbacks.onSuccess = [uiTexture, callback, filepath](std::unique_ptr<Engine::Texture> texture) {
        // A request can succeed and still bring no texture. That counts as a failure, and
        // returning here keeps the null pointer from being dereferenced by the write below.
        if (texture == nullptr) {
            if (callback)
                callback(false);
            return;
        }
        // The PNG is written while the texture is still owned here; the sink takes it over in the
        // next step.
        if (!filepath.empty())
            Engine::CacheFile::WriteTexturePng(filepath, *texture);
        if (uiTexture)
            uiTexture(std::move(texture));
        // True says that a texture arrived, not that it is visible: it is also passed when there
        // is no sink or the widget has gone.
        if (callback)
            callback(true);
    };
    callbacks.onFailure = [callback](Request::HttpError) {
        if (callback)
            callback(false);
    };
    RequestManager::GetTexture(Request::HttpMethod::Get, url, std::move(callbacks));
}

// Works like Text_Request: the empty path leaves out the PNG, while sink and callback behave as
// usual.
void RequestUtil::Texture_Request(const std::string& url, const TextureSink& uiTexture,
                                  const std::function<void(bool)>& callback) {
    Texture_RequestAndMakeCache(url, {}, uiTexture, callback);
}

}  // namespace Korvo
