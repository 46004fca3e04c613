#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Tallyplunk::Testing {

/// A short uncompressed clip in an MP4 container: 16 × 16 pixels of RGB, ten pictures a
/// second, each picture one flat colour. Uncompressed pictures keep the writer small and the
/// decoded colours exact.
class TinyClip {
public:
    static constexpr int side = 16;

    static std::vector<std::uint8_t> Make(const std::vector<std::array<std::uint8_t, 3>>& colours) {
        const std::uint32_t pictureBytes = side * side * 3;
        const auto count = static_cast<std::uint32_t>(colours.size());
        Bytes out;
        Box(out, "ftyp", [](Bytes& b) {
            Tag(b, "isom");
            U32(b, 0);
            Tag(b, "isom");
            Tag(b, "mp41");
        });
        const std::uint32_t firstPicture = static_cast<std::uint32_t>(out.size()) + 8;
        Box(out, "mdat", [&](Bytes& b) {
            for (const auto& colour : colours)
                for (std::uint32_t i = 0; i < side * side; ++i)
                    b.insert(b.end(), colour.begin(), colour.end());
        });
        Box(out, "moov", [&](Bytes& b) {
            Box(b, "mvhd", [&](Bytes& m) {
                U32(m, 0);
                U32(m, 0), U32(m, 0), U32(m, 10), U32(m, count);
                U32(m, 0x00010000), U16(m, 0x0100), Zeros(m, 10), Matrix(m), Zeros(m, 24), U32(m, 2);
            });
            Box(b, "trak", [&](Bytes& t) {
                Box(t, "tkhd", [&](Bytes& k) {
                    U32(k, 3);
                    U32(k, 0), U32(k, 0), U32(k, 1), U32(k, 0), U32(k, count), Zeros(k, 8);
                    U16(k, 0), U16(k, 0), U16(k, 0), U16(k, 0), Matrix(k);
                    U32(k, side << 16), U32(k, side << 16);
                });
                Box(t, "mdia", [&](Bytes& d) {
                    Box(d, "mdhd", [&](Bytes& h) {
                        U32(h, 0);
                        U32(h, 0), U32(h, 0), U32(h, 10), U32(h, count), U16(h, 0x55c4), U16(h, 0);
                    });
                    Box(d, "hdlr", [](Bytes& h) {
                        U32(h, 0), U32(h, 0), Tag(h, "vide"), Zeros(h, 12);
                        h.insert(h.end(), {'V', 'i', 'd', 'e', 'o', 0});
                    });
                    Box(d, "minf", [&](Bytes& i) {
                        Box(i, "vmhd", [](Bytes& v) { U32(v, 1), Zeros(v, 8); });
                        Box(i, "dinf", [](Bytes& f) {
                            Box(f, "dref", [](Bytes& r) {
                                U32(r, 0), U32(r, 1);
                                Box(r, "url ", [](Bytes& u) { U32(u, 1); });
                            });
                        });
                        Box(i, "stbl", [&](Bytes& s) {
                            Box(s, "stsd", [&](Bytes& e) {
                                U32(e, 0), U32(e, 1);
                                Box(e, "raw ", [&](Bytes& v) {
                                    Zeros(v, 6), U16(v, 1), Zeros(v, 16);
                                    U16(v, side), U16(v, side), U32(v, 0x00480000), U32(v, 0x00480000);
                                    U32(v, 0), U16(v, 1), Zeros(v, 32), U16(v, 24), U16(v, 0xffff);
                                });
                            });
                            Box(s, "stts", [&](Bytes& e) { U32(e, 0), U32(e, 1), U32(e, count), U32(e, 1); });
                            Box(s, "stsc",
                                [&](Bytes& e) { U32(e, 0), U32(e, 1), U32(e, 1), U32(e, count), U32(e, 1); });
                            Box(s, "stsz", [&](Bytes& e) { U32(e, 0), U32(e, pictureBytes), U32(e, count); });
                            Box(s, "stco", [&](Bytes& e) { U32(e, 0), U32(e, 1), U32(e, firstPicture); });
                        });
                    });
                });
            });
        });
        return out;
    }

private:
    using Bytes = std::vector<std::uint8_t>;

    static void U32(Bytes& b, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    static void U16(Bytes& b, std::uint32_t v) {
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        b.push_back(static_cast<std::uint8_t>(v));
    }
    static void Tag(Bytes& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }
    static void Zeros(Bytes& b, std::size_t n) { b.insert(b.end(), n, 0); }
    static void Matrix(Bytes& b) {
        for (std::uint32_t v : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
            U32(b, v);
    }
    template <class Fill>
    static void Box(Bytes& b, const char* tag, Fill fill) {
        const std::size_t start = b.size();
        U32(b, 0);
        Tag(b, tag);
        fill(b);
        const auto size = static_cast<std::uint32_t>(b.size() - start);
        for (int i = 0; i < 4; ++i)
            b[start + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    }
};

/// An HTTP server on 127.0.0.1 at a free port that answers one request at a time from its
/// own thread, through a handler that sees the request's target and fills the reply. It
/// counts the requests per target.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    using Handler = std::function<Reply(const std::string& target)>;

    explicit LoopbackServer(Handler handler)
        : handler(std::move(handler)), acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0}) {
        port = acceptor.local_endpoint().port();
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        stopping = true;
        // A connection of our own wakes the blocking accept.
        boost::asio::io_context waker;
        boost::asio::ip::tcp::socket socket(waker);
        boost::system::error_code ignored;
        socket.connect({boost::asio::ip::make_address("127.0.0.1"), port}, ignored);
        thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    /// Requests served so far whose target (path and query) starts with `prefix`.
    int Hits(const std::string& prefix) {
        std::lock_guard lock(mutex);
        int count = 0;
        for (const std::string& target : targets)
            count += target.starts_with(prefix) ? 1 : 0;
        return count;
    }

private:
    void Serve() {
        namespace http = boost::beast::http;
        while (!stopping) {
            boost::asio::ip::tcp::socket socket(io);
            boost::system::error_code failed;
            acceptor.accept(socket, failed);
            if (stopping || failed)
                continue;
            boost::beast::flat_buffer buffer;
            http::request<http::string_body> request;
            http::read(socket, buffer, request, failed);
            if (failed)
                continue;
            const std::string target(request.target());
            {
                std::lock_guard lock(mutex);
                targets.push_back(target);
            }
            const Reply reply = handler(target);
            http::response<http::string_body> response{static_cast<http::status>(reply.status),
                                                       request.version()};
            response.set(http::field::content_type, "application/octet-stream");
            response.keep_alive(false);
            response.body() = reply.body;
            response.prepare_payload();
            http::write(socket, response, failed);
            socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, failed);
        }
    }

    Handler handler;
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor acceptor;
    unsigned short port = 0;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<std::string> targets;
    std::thread thread;
};

}  // namespace Tallyplunk::Testing
