#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/Request.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Engine {
class UITexture;
}

namespace Korvo {

/// Thrown by the awaitable byte downloads when the download fails; the message is the
/// transfer's error text ("404 Not Found", or a text without a leading digit).
class DownloadError : public std::runtime_error {
public:
    DownloadError(const std::string& message, long responseCode)
        : std::runtime_error(message), responseCode(responseCode) {}
    long responseCode;
};

/// Convenience calls over the request manager: JSON API calls, byte downloads with a
/// callback or awaitable, and texts and textures kept in cache files.
///
/// A cache file lives in a folder (the data folder by default) under the 32 lower-case hex
/// digits of the MD5 of the address, without extension; a text is stored as UTF-8, a texture
/// as PNG. Cache files never expire, so they are written whole or not at all (a temporary
/// file, then a rename). Only web addresses (http and https) are downloaded; a path that is
/// no web address is read only when it names an existing local file.
///
/// Callbacks are optional and never see an exception: a failure is none (text, bytes, JSON)
/// or false (texture). The awaitable downloads fail with `DownloadError` instead.
class RequestUtil {
public:
    using Bytes = std::vector<std::uint8_t>;
    using JsonCallback = std::function<void(const nlohmann::json* json)>;
    using TextCallback = std::function<void(std::optional<std::string> text)>;
    using BytesCallback = std::function<void(std::optional<Bytes> bytes)>;
    /// Receives a decoded texture; it owns it from then on (a texture widget's holder).
    using TextureSink = std::function<void(std::unique_ptr<Engine::Texture> texture)>;

    /// Where caught download failures (name, reason, text) go instead of the analytics
    /// facade's caught-exception record, which receives them by default; for tests. A world
    /// reset returns to the facade.
    static void SetExceptionReporter(
        std::function<void(const std::string&, const std::string&, const std::string&)> reporter);

    static std::string GetCacheFilepath(const std::string& url, const std::string& path = {});
    static bool IsCached(const std::string& url);
    static bool IsCachedFile(const std::string& filename);

    static void Api(const std::string& url, std::optional<Engine::WebForm> data,
                    const JsonCallback& callback);
    static void Api(const std::string& url, std::optional<Engine::WebForm> data, bool secure,
                    const JsonCallback& callback);
    static void Api(const std::string& url, std::optional<Engine::WebForm> data,
                    std::optional<HttpHeaders> headers, const JsonCallback& callback);
    static void Api(const std::string& url, std::optional<Engine::WebForm> data,
                    std::optional<HttpHeaders> headers, bool secure, const JsonCallback& callback);

    static void Byte(const std::string& url, const BytesCallback& callback);

    /// A GET (or a POST of `form`) with a 27 s time-out, no retry; cancellable through `ct`.
    static Engine::Task<Bytes> ByteAsync(std::string url);
    static Engine::Task<Bytes> ByteAsync(std::string url, Engine::CancellationToken ct);
    static Engine::Task<Bytes> ByteAsync(std::string url, Engine::WebForm form);
    static Engine::Task<Bytes> ByteAsync(std::string url, Engine::CancellationToken ct, Engine::WebForm form);

    static void Text(const std::string& url, const TextCallback& callback);
    static void Text(const std::string& url, const std::string& cacheFilepath, const TextCallback& callback);

    /// The sink that shows a texture on a texture widget and keeps it alive there
    /// (`DownloadedTexture`); a widget that is gone by then gets nothing.
    static TextureSink ShowOn(Engine::UITexture& widget);
    /// Shows the texture at `url` on the widget, from the cache file or the network.
    static void Texture(const std::string& url, Engine::UITexture& uiTexture,
                        const std::function<void(bool)>& callback);
    static void Texture(const std::string& url, const TextureSink& uiTexture,
                        const std::function<void(bool)>& callback);
    static void Texture(const std::string& url, const std::string& cacheFilepath,
                        const TextureSink& uiTexture, const std::function<void(bool)>& callback);

    static constexpr int BYTE_ASYNC_TIME_OUT = 27;

private:
    static void Text_LoadCache(const std::string& filepath, const TextCallback& callback);
    static void Text_RequestAndMakeCache(const std::string& url, const std::string& filepath,
                                         const TextCallback& callback);
    static void Text_Request(const std::string& url, const TextCallback& callback);
    static void Texture_LoadCache(const std::string& filepath, const TextureSink& uiTexture,
                                  const std::function<void(bool)>& callback);
    static void Texture_RequestAndMakeCache(const std::string& url, const std::string& filepath,
                                            const TextureSink& uiTexture,
                                            const std::function<void(bool)>& callback);
    static void Texture_Request(const std::string& url, const TextureSink& uiTexture,
                                const std::function<void(bool)>& callback);

    static Engine::Task<Bytes> Download(std::string url, std::optional<Engine::WebForm> form,
                                        Engine::CancellationToken ct, std::string reason);
};

}  // namespace Korvo
