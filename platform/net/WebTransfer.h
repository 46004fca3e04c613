#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/WebForm.h"
#include "platform/scene/Object.h"

namespace Engine {

class Texture;

/// One HTTP exchange that runs beside the game: a GET, or a POST of a form, whose reply is
/// kept as bytes, decoded as a texture (PNG and the other formats of the image library) or
/// written to a file.
///
/// Transfers advance in the frame loop's input phase and never hold up a frame: names are
/// resolved on the transfer library's own threads, and a transfer that is stopped or
/// abandoned while its name is being resolved is left behind rather than waited for. Only
/// "http" and "https" addresses are opened, redirects (at most ten) included, and server
/// certificates are always verified. While the host allows loopback only (the headless
/// driver, `NetworkAccess`), any other address fails without being resolved or contacted.
///
/// Await one with `Async::WaitUntilDone(transfer)`, named, kept alive until the wait ends.
/// Destroying a transfer stops it. A world reset stops every transfer. Main thread only.
class WebTransfer final : public Object {
public:
    enum class Outcome {
        InProgress,
        Success,
        /// No reply: the address was refused, the connection failed, timed out or broke.
        ConnectionError,
        /// The server answered with a status of 400 or more.
        ProtocolError,
        /// A reply came but could not be used: too large, not an image, not writable.
        DataProcessingError,
        /// Stopped by `Abort` before it ended.
        Aborted,
    };

    /// Replies larger than this end as `DataProcessingError`.
    static constexpr std::size_t maximumReplyBytes = 64u * 1024u * 1024u;

    static std::unique_ptr<WebTransfer> Get(std::string url);
    static std::unique_ptr<WebTransfer> Post(std::string url, WebForm form);
    /// A GET whose reply is decoded into a texture when it arrives.
    static std::unique_ptr<WebTransfer> GetTexture(std::string url);
    /// A GET whose reply goes to `file`; the file appears (by rename) only once complete.
    static std::unique_ptr<WebTransfer> Download(std::string url, std::filesystem::path file);

    enum class Kind { Buffer, Texture, File };
    /// Made through the factories above; the key keeps the constructor theirs.
    class Key {
        friend class WebTransfer;
        Key() = default;
    };
    WebTransfer(Key, Kind kind, std::string url);
    ~WebTransfer() override;
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;

    /// Adds a request header; headers go out in the order they were set. Before `Send` only.
    void SetRequestHeader(std::string name, std::string value);
    /// Seconds the whole exchange may take; 0 (the default) means no limit.
    void SetTimeout(int seconds);

    /// Starts the exchange; a refused address ends it at once. A second call throws
    /// `std::logic_error`.
    void Send();
    /// Stops the exchange; it ends as `Aborted` unless it had already ended.
    void Abort();

    bool IsDone() const { return outcome != Outcome::InProgress; }
    Outcome GetOutcome() const { return outcome; }
    bool IsNetworkError() const { return outcome == Outcome::ConnectionError || outcome == Outcome::Aborted; }
    bool IsHttpError() const { return outcome == Outcome::ProtocolError; }

    /// The final HTTP status; 0 when no reply came.
    long ResponseCode() const { return responseCode; }
    /// Empty on success. An HTTP failure's text begins with its status ("403 Forbidden");
    /// every other failure's text begins with a letter.
    const std::string& Error() const { return error; }
    /// The reply's bytes (empty for downloads to a file).
    const std::vector<std::uint8_t>& Data() const { return body; }
    std::string Text() const { return std::string(body.begin(), body.end()); }
    /// The decoded image of a texture transfer; null before success.
    Texture* GetTexture() const { return texture.get(); }
    std::unique_ptr<Texture> TakeTexture();
    /// A header of the final reply, matched without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;

    const std::string& Url() const { return url; }
    /// The address the reply finally came from, after redirects.
    const std::string& FinalUrl() const { return finalUrl; }

    /// Transfers under way now.
    static std::size_t ActiveCount();
    /// Advances every transfer; the frame loop calls it once per frame, tests may too.
    static void PollAll();

    struct Job;

private:
    friend struct WebTransferCallbacks;

    void Finish(Outcome result, std::string message);
    void Complete(int curlCode);
    bool FollowRedirect();
    void DecodeReply();
    void ReleaseJob();

    Kind kind;
    std::string url;
    std::string finalUrl;
    std::optional<WebForm> form;
    std::vector<std::pair<std::string, std::string>> requestHeaders;
    std::filesystem::path file;
    int timeoutSeconds = 0;
    bool sent = false;
    bool postBody = false;
    int redirects = 0;

    Outcome outcome = Outcome::InProgress;
    long responseCode = 0;
    std::string error;
    std::vector<std::uint8_t> body;
    std::unique_ptr<Texture> texture;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    std::string statusReason;

    std::unique_ptr<Job> job;
};

}  // namespace Engine
