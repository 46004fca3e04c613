/*
 * Runs HTTP exchanges on one shared libcurl multi handle that is driven from the frame loop. Send
 * checks the address, builds a Job with the easy handle and the data libcurl points into, and adds
 * it to the multi handle. PollAll then moves the bytes, which reach the callbacks, and hands
 * finished exchanges to Complete, which follows a redirect, decodes the reply or reports a
 * failure. Endings go through Finish, which records the outcome and releases the Job. The registry
 * of running transfers is shared without a lock, so one thread must do all this.
 */
#include "platform/net/WebTransfer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/device/Crypto.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/NetworkAccess.h"
#include "platform/render/Texture.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"

namespace Engine {

/// What the transfer library needs for one exchange; it lives exactly as long as the handle.
struct WebTransfer::Job {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    // Cleared at the start of ReleaseJob; a callback that still fires during the release sees null
    // and leaves the transfer alone.
    WebTransfer* owner = nullptr;
    std::ofstream out;
    std::filesystem::path partial;
    // Body bytes of the current hop. Counted apart from the owner's body, which stays empty when
    // the reply goes to a file.
    std::size_t received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    // Tells ReleaseJob whether the easy handle must leave the multi handle before it is cleaned
    // up.
    bool inMulti = false;
    // libcurl keeps a pointer to this buffer, so it has to stay in place until the easy handle is
    // gone.
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

struct Registry {
    // The library the multi handle came from; both are set while any transfer can run.
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;
    // Not owned. ReleaseJob, which the destructor also runs, takes a transfer out, so no entry
    // outlives its object.
    std::vector<WebTransfer*> active;
    // Negative means that no hook is registered.
    int frameHook = -1;
    bool resetHooked = false;
};

Registry& State() {
    // Never destroyed: exchanges still under way at exit are abandoned, not waited for, and a
    // transfer that outlives the other statics still finds its registry.
    static Registry* registry = std::make_unique<Registry>().release();
    return *registry;
}

// Usable only after Multi has returned a handle and until the next world reset; at other times the
// pointer is null.
const CurlLibrary& Curl() {
    return *State().curl;
}

/// The multi handle, made with the library on the first transfer; null when the library
/// cannot be loaded.
CURLM* Multi() {
    Registry& registry = State();
    if (registry.multi == nullptr) {
        const CurlLibrary* curl = CurlLibrary::Load();
        if (curl == nullptr)
            return nullptr;
        registry.multi = curl->multi_init();
        if (registry.multi == nullptr)
            throw std::runtime_error("the transfer library cannot start");
        // Stored only once the multi handle exists, so the two pointers are either both set or
        // both null.
        registry.curl = curl;
    }
    if (registry.frameHook < 0)
        registry.frameHook = FrameLoop::AddPhaseHook(FrameLoop::Phase::Input, [] { WebTransfer::PollAll(); });
    if (!registry.resetHooked) {
        registry.resetHooked = true;
        World::AddResetHook([] {
            Registry& state = State();
            // A copy, because Abort ends in ReleaseJob, which erases from the very list being
            // walked. The aborts come first since they still need the library and the multi handle
            // that are dropped below.
            auto running = state.active;
            for (WebTransfer* transfer : running)
                transfer->Abort();
            // Kept connections go too: a fresh world starts with none, and the next transfer
            // hooks into the frame loop afresh.
            if (state.multi != nullptr)
                state.curl->multi_cleanup(state.multi);
            state.multi = nullptr;
            state.curl = nullptr;
            if (state.frameHook >= 0)
                FrameLoop::RemovePhaseHook(state.frameHook);
            state.frameHook = -1;
            state.resetHooked = false;
        });
    }
    return registry.multi;
}

/// Why `url` may not be opened, or "" when it may.
std::string RefusalOf(const std::string& url) {
    const CurlLibrary& curl = Curl();
    CURLU* parsed = curl.url();
    if (parsed == nullptr)
        return "Out of memory";
    std::string reason;
    char* scheme = nullptr;
    char* host = nullptr;
    // Flags of 0 ask for no default or guessed scheme, so an address that lacks one counts as
    // malformed.
    if (curl.url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        reason = "Malformed address: " + url;
    } else if (curl.url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
               (std::string(scheme) != "http" && std::string(scheme) != "https")) {
        reason = "Only http and https addresses are opened: " + url;
    } else if (curl.url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        reason = "Address without host: " + url;
    } else if (!NetworkAccess::MayOpenHost(host)) {
        reason = "Only loopback addresses are opened here: " + url;
    }
    // The early branches leave one or both strings null, which curl_free accepts.
    curl.free(scheme);
    curl.free(host);
    curl.url_cleanup(parsed);
    return reason;
}

// The last guard of the loopback rule: even a name that resolves elsewhere gets no socket.
curl_socket_t OpenSocket(void*, curlsocktype, curl_sockaddr* address) {
    // Called by libcurl with the resolved address, for redirected hops too. A bad socket makes the
    // connection fail, which ends the transfer as a ConnectionError.
    if (!NetworkAccess::MayOpenAddress(&address->addr))
        return CURL_SOCKET_BAD;
    return ::socket(address->family, address->socktype, address->protocol);
}

// Stands in when the status line carried no reason, as in HTTP/2. For a code not listed the result
// is empty and Complete reports the bare number.
const char* StandardReason(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 409:
            return "Conflict";
        case 410:
            return "Gone";
        case 413:
            return "Payload Too Large";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "";
    }
}

std::string Trimmed(std::string text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && blank(static_cast<unsigned char>(text.back())))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && blank(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

/// A failure without a status never begins with a digit, so that no reader takes it for one.
std::string TransportText(std::string text) {
    text = Trimmed(std::move(text));
    if (text.empty())
        return "Transfer failed";
    if (std::isdigit(static_cast<unsigned char>(text.front())))
        return "Transfer failed: " + text;
    return text;
}

// Other 3xx codes, such as 304, are not followed and end like an ordinary reply.
bool IsRedirect(long code) {
    return code == 301 || code == 302 || code == 303 || code == 307 || code == 308;
}

}  // namespace

// Plain static functions, as libcurl's C interface needs, made a friend so that they can fill the
// transfer's private fields. The context is the Job that Send registered, and they run inside
// multi_perform, hence during PollAll.
struct WebTransferCallbacks {
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* context) {
        auto* job = static_cast<WebTransfer::Job*>(context);
        const std::size_t bytes = size * count;
        if (job->owner == nullptr)
            return 0;
        job->received += bytes;
        // Counts the bytes actually delivered, so the limit also holds when the server announces
        // no length or the content is decompressed on the way. Returning 0 makes libcurl stop with
        // a write error; the flag lets Complete tell the cause.
        if (job->received > WebTransfer::maximumReplyBytes) {
            job->tooLarge = true;
            return 0;
        }
        if (job->out.is_open()) {
            job->out.write(data, static_cast<std::streamsize>(bytes));
            if (!job->out) {
                job->writeFailed = true;
                return 0;
            }
            return bytes;
        }
        auto& body = job->owner->body;
        body.insert(body.end(), data, data + bytes);
        return bytes;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* context) {
        auto* job = static_cast<WebTransfer::Job*>(context);
        const std::size_t bytes = size * count;
        if (job->owner == nullptr)
            return bytes;
        WebTransfer& owner = *job->owner;
        // The data has no terminator, so its length is passed along; trimming also drops the
        // line's closing CR and LF.
        std::string line = Trimmed(std::string(data, bytes));
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line: an interim or redirecting reply's headers are not kept.
            owner.responseHeaders.clear();
            owner.statusReason.clear();
            // In "HTTP/1.1 404 Not Found" the spaces at 8 and 12 leave "Not Found" as the reason.
            // "HTTP/2 404" has no second space, so the reason stays empty.
            std::size_t first = line.find(' ');
            std::size_t second = first == std::string::npos ? std::string::npos : line.find(' ', first + 1);
            if (second != std::string::npos)
                owner.statusReason = Trimmed(line.substr(second + 1));
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            owner.responseHeaders.emplace_back(Trimmed(line.substr(0, colon)),
                                               Trimmed(line.substr(colon + 1)));
        }
        return bytes;
    }
};

WebTransfer::WebTransfer(Key, Kind kind, std::string url) : kind(kind), url(std::move(url)) {}

WebTransfer::~WebTransfer() {
    ReleaseJob();
}

std::unique_ptr<WebTransfer> WebTransfer::Get(std::string url) {
    return std::make_unique<WebTransfer>(Key(), Kind::Buffer, std::move(url));
}

// The presence of a form is what makes Send post, so even a form without fields goes out as a POST
// with an empty body.
std::unique_ptr<WebTransfer> WebTransfer::Post(std::string url, WebForm form) {
    auto transfer = Get(std::move(url));
    transfer->form = std::move(form);
    return transfer;
}

std::unique_ptr<WebTransfer> WebTransfer::GetTexture(std::string url) {
    return std::make_unique<WebTransfer>(Key(), Kind::Texture, std::move(url));
}

std::unique_ptr<WebTransfer> WebTransfer::Download(std::string url, std::filesystem::path file) {
    auto transfer = std::make_unique<WebTransfer>(Key(), Kind::File, std::move(url));
    transfer->file = std::move(file);
    return transfer;
}

void WebTransfer::SetRequestHeader(std::string name, std::string value) {
    if (sent)
        throw std::logic_error("request headers are set before the transfer is sent");
    requestHeaders.emplace_back(std::move(name), std::move(value));
}

void WebTransfer::SetTimeout(int seconds) {
    timeoutSeconds = seconds < 0 ? 0 : seconds;
    // A Job exists only while the exchange runs; before that the stored value is enough, because
    // Send reads it.
    if (job != nullptr)
        Curl().easy_setopt(job->easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
}

void WebTransfer::Send() {
    if (sent)
        throw std::logic_error("a transfer is sent once");
    // Set before anything can fail, so a transfer that was refused cannot be sent again either.
    sent = true;
    finalUrl = url;
    CURLM* multi = Multi();
    if (multi == nullptr) {
        // No Job exists yet, so the release inside Finish returns before it touches the library,
        // which is null here.
        Finish(Outcome::ConnectionError, CurlLibrary::LoadFailure());
        return;
    }
    const CurlLibrary& curl = Curl();
    if (std::string refusal = RefusalOf(url); !refusal.empty()) {
        Finish(Outcome::ConnectionError, refusal);
        return;
    }
    job = std::make_unique<Job>();
    job->owner = this;
    job->easy = curl.easy_init();
    if (job->easy == nullptr) {
        Finish(Outcome::ConnectionError, "Out of memory");
        return;
    }
    CURL* easy = job->easy;
    curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, one hop at a time, so that each new address passes the
    // same checks as the first before its name is even resolved.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals, which would not suit a program with several threads.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A handle stopped while its name resolves leaves the resolver thread behind instead of
    // joining it, so neither a cancel nor the exit ever waits for a slow name server.
    curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl.easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // Lets libcurl give up early when the announced length is too big; OnBody covers replies whose
    // length is not known beforehand.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumReplyBytes));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
    // PollAll gets this pointer back from a finished handle and finds the transfer through it.
    curl.easy_setopt(easy, CURLOPT_PRIVATE, job.get());
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransferCallbacks::OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebTransferCallbacks::OnHeader);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, job.get());
    curl.easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    // Bypasses every proxy, including one set in the environment. With a proxy, OpenSocket would
    // see the proxy's address and not the target's.
    if (NetworkAccess::IsLoopbackOnly())
        curl.easy_setopt(easy, CURLOPT_NOPROXY, "*");

    // The "Expect: 100-continue" handshake only costs a round trip.
    job->headers = curl.slist_append(job->headers, "Expect:");
    for (auto& [name, value] : requestHeaders) {
        std::string line = name;
        line += ": ";
        line += value;
        job->headers = curl.slist_append(job->headers, line.c_str());
    }

    if (form && kind != Kind::Texture) {
        postBody = true;
        if (form->HasFiles()) {
            job->mime = curl.mime_init(easy);
            for (const WebForm::Field& field : form->Fields()) {
                curl_mimepart* part = curl.mime_addpart(job->mime);
                curl.mime_name(part, field.name.c_str());
                // The size is given because file bytes may contain zeros. libcurl copies the data,
                // and it writes the multipart content type with its boundary itself, so no header
                // is added in this branch.
                curl.mime_data(part, field.value.data(), field.value.size());
                if (field.isFile) {
                    curl.mime_filename(part, field.fileName.c_str());
                    curl.mime_type(part, field.mimeType.c_str());
                }
            }
            curl.easy_setopt(easy, CURLOPT_MIMEPOST, job->mime);
        } else {
            std::string encoded = form->EncodedBody();
            job->headers = curl.slist_append(job->headers, ("Content-Type: " + form->ContentType()).c_str());
            // The size must be set before the copy, since libcurl uses it to know how much to
            // copy. The copy is needed because the encoded text is a local.
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(encoded.size()));
            curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encoded.c_str());
        }
    }
    // libcurl keeps the pointer and does not copy the list, so the list lives in the Job and is
    // freed after the easy handle.
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, job->headers);

    if (kind == Kind::File) {
        // A name of its own, so that two downloads of one file do not write into each other.
        std::array<std::uint8_t, 6> random{};
        Crypto::RandomBytes(random);
        job->partial = file;
        job->partial += ".partial-";
        // Each byte gives one hex digit from its low four bits: "map.zip" may become
        // "map.zip.partial-3f09ac". The name stays in the target's directory, which lets the final
        // step be a plain rename.
        for (std::uint8_t byte : random)
            job->partial += "0123456789abcdef"[byte & 15];
        job->out.open(job->partial, std::ios::binary | std::ios::trunc);
        if (!job->out) {
            Finish(Outcome::DataProcessingError, "Cannot write " + job->partial.string());
            return;
        }
    }
    if (curl.multi_add_handle(multi, easy) != CURLM_OK) {
        Finish(Outcome::ConnectionError, "The transfer cannot start");
        return;
    }
    job->inMulti = true;
    // Listed only once the multi handle has accepted it. Nothing has been transferred yet; the
    // next PollAll starts the work.
    State().active.push_back(this);
}

void WebTransfer::Abort() {
    if (outcome == Outcome::InProgress)
        Finish(Outcome::Aborted, "Request aborted");
}

// Ownership moves to the caller, and GetTexture returns null from then on.
std::unique_ptr<Texture> WebTransfer::TakeTexture() {
    return std::move(texture);
}

std::optional<std::string> WebTransfer::GetResponseHeader(std::string_view name) const {
    auto lower = [](std::string_view text) {
        std::string result(text);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return result;
    };
    const std::string wanted = lower(name);
    // When a header was sent several times, the first one wins.
    for (auto& [key, value] : responseHeaders) {
        if (lower(key) == wanted)
            return value;
    }
    return std::nullopt;
}

std::size_t WebTransfer::ActiveCount() {
    return State().active.size();
}

void WebTransfer::PollAll() {
    Registry& registry = State();
    if (registry.multi == nullptr || registry.active.empty())
        return;
    const CurlLibrary& curl = *registry.curl;
    int running = 0;
    // Does what is possible without waiting and returns, so a slow server costs no frame time.
    curl.multi_perform(registry.multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl.multi_info_read(registry.multi, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        Job* done = nullptr;
        curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &done);
        // The result is read out before Complete runs, because Complete may remove the easy handle
        // and the message does not survive that.
        if (done != nullptr && done->owner != nullptr)
            done->owner->Complete(static_cast<int>(message->data.result));
    }
}

// Needs a live Job. Finish destroys the Job, so each branch returns right after it and builds its
// message beforehand.
void WebTransfer::Complete(int curlCode) {
    const CurlLibrary& curl = Curl();
    if (curlCode == CURLE_OK) {
        curl.easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &responseCode);
        // A redirect status without a Location is not followed; it falls through and is decoded as
        // a normal reply.
        if (IsRedirect(responseCode) && FollowRedirect())
            return;
        if (outcome != Outcome::InProgress)
            return;
        if (responseCode >= 400) {
            // The server's own wording is preferred: a 403 without a reason gives "403 Forbidden",
            // an unlisted 418 without one gives "418". The reply's bytes stay readable through
            // Data unless they went to a file.
            std::string reason = statusReason.empty() ? StandardReason(responseCode) : statusReason;
            Finish(Outcome::ProtocolError, reason.empty() ? std::to_string(responseCode)
                                                          : std::to_string(responseCode) + " " + reason);
            return;
        }
        DecodeReply();
        return;
    }
    // The Job's flags are tested before the general case because a stop by OnBody reaches this
    // point as a mere write error.
    if (job->tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        Finish(Outcome::DataProcessingError, "The reply is larger than the transfer accepts");
        return;
    }
    if (job->writeFailed) {
        Finish(Outcome::DataProcessingError, "Cannot write " + job->partial.string());
        return;
    }
    std::string detail = job->errorBuffer[0] != '\0' ? std::string(job->errorBuffer)
                                                     : curl.easy_strerror(static_cast<CURLcode>(curlCode));
    Finish(Outcome::ConnectionError, TransportText(detail));
}

// True means the reply has been dealt with: either the next hop is under way or the transfer has
// ended here and the Job is gone. False leaves the reply to Complete.
bool WebTransfer::FollowRedirect() {
    const CurlLibrary& curl = Curl();
    char* location = nullptr;
    curl.easy_getinfo(job->easy, CURLINFO_REDIRECT_URL, &location);
    if (location == nullptr)
        return false;
    // Copied because the string belongs to the easy handle, which is about to be reused.
    std::string next = location;
    // The tenth redirect is still followed; the eleventh ends the transfer.
    if (++redirects > 10) {
        Finish(Outcome::ConnectionError, "Too many redirects");
        return true;
    }
    if (std::string refusal = RefusalOf(next); !refusal.empty()) {
        Finish(Outcome::ConnectionError, "Redirect refused. " + refusal);
        return true;
    }
    CURLM* multi = State().multi;
    // A finished handle starts again only after it is removed and added anew. The transfer stays
    // in the active list meanwhile.
    curl.multi_remove_handle(multi, job->easy);
    job->inMulti = false;
    curl.easy_setopt(job->easy, CURLOPT_URL, next.c_str());
    // As browsers do: a 303, and a 301 or 302 after a POST, go on as a GET.
    if (postBody && (responseCode == 301 || responseCode == 302 || responseCode == 303)) {
        curl.easy_setopt(job->easy, CURLOPT_HTTPGET, 1L);
        // Later hops then count as GETs. A 307 or 308 does not come here and repeats the POST with
        // its body.
        postBody = false;
    }
    // What the redirecting reply delivered must not mix with the final one, so the bytes, the
    // count and the partial file start over.
    body.clear();
    responseHeaders.clear();
    job->received = 0;
    job->errorBuffer[0] = '\0';
    if (job->out.is_open()) {
        job->out.close();
        job->out.open(job->partial, std::ios::binary | std::ios::trunc);
    }
    finalUrl = next;
    responseCode = 0;
    if (curl.multi_add_handle(multi, job->easy) != CURLM_OK) {
        Finish(Outcome::ConnectionError, "The transfer cannot start");
        return true;
    }
    job->inMulti = true;
    return true;
}

void WebTransfer::DecodeReply() {
    if (kind == Kind::Texture) {
        // The stream reads the body in place. An empty body yields no stream and so ends as "not
        // an image"; the size fits an int thanks to the reply limit.
        SDL_RWops* stream = SDL_RWFromConstMem(body.data(), static_cast<int>(body.size()));
        // The 1 makes IMG_Load_RW close the stream, also when loading fails.
        SDL_Surface* image = stream == nullptr ? nullptr : IMG_Load_RW(stream, 1);
        if (image == nullptr) {
            Finish(Outcome::DataProcessingError, "The reply is not an image");
            return;
        }
        try {
            texture = std::make_unique<Texture>(image->w, image->h, url);
            texture->Paste(image, 0, 0);
        } catch (const std::exception& failure) {
            // Drops a half-built texture, so that GetTexture stays null unless the transfer
            // succeeds.
            texture.reset();
            SDL_FreeSurface(image);
            Finish(Outcome::DataProcessingError, TransportText(failure.what()));
            return;
        }
        SDL_FreeSurface(image);
    } else if (kind == Kind::File) {
        // Closing flushes the last buffered bytes, so a full disk may show only now. The rename
        // waits for that check and never publishes a cut-off file.
        job->out.close();
        std::error_code failed;
        if (!job->out.fail())
            std::filesystem::rename(job->partial, file, failed);
        if (job->out.fail() || failed) {
            Finish(Outcome::DataProcessingError, "Cannot write " + file.string());
            return;
        }
        // The file has its final name now, so ReleaseJob has nothing left to delete. On the
        // failure path above the name stays set and the leftover is removed.
        job->partial.clear();
    }
    Finish(Outcome::Success, {});
}

void WebTransfer::Finish(Outcome result, std::string message) {
    outcome = result;
    error = std::move(message);
    ReleaseJob();
}

// Shared by Finish and the destructor, and harmless to repeat: without a Job it only clears the
// list entry and returns before it needs the library.
void WebTransfer::ReleaseJob() {
    auto& active = State().active;
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    if (job == nullptr)
        return;
    job->owner = nullptr;
    const CurlLibrary& curl = Curl();
    if (job->easy != nullptr) {
        if (job->inMulti)
            curl.multi_remove_handle(State().multi, job->easy);
        curl.easy_cleanup(job->easy);
    }
    if (job->mime != nullptr)
        curl.mime_free(job->mime);
    curl.slist_free_all(job->headers);
    if (job->out.is_open())
        job->out.close();
    if (!job->partial.empty()) {
        // The error code keeps remove from throwing, which matters because the destructor runs
        // this too.
        std::error_code ignored;
        std::filesystem::remove(job->partial, ignored);
    }
    job.reset();
}

}  // namespace Engine
