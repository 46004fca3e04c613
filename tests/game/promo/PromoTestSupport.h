#pragma once

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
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
    static constexpr std::uint32_t side = 16;

    static std::vector<std::uint8_t> Make(const std::vector<std::array<std::uint8_t, 3>>& colours) {
        const std::uint32_t pictureBytes = side * side * 3;
        const auto count = static_cast<std::uint32_t>(colours.size());
        TinyClip w;
        w.Begin("ftyp");
        w.Tag("isom");
        w.U32(0);
        w.Tag("isom");
        w.Tag("mp41");
        w.End();
        const auto firstPicture = static_cast<std::uint32_t>(w.out.size()) + 8;
        w.Begin("mdat");
        for (const auto& colour : colours)
            for (std::uint32_t i = 0; i < side * side; ++i)
                w.out.insert(w.out.end(), colour.begin(), colour.end());
        w.End();
        w.Begin("moov");
        // Movie header: times, a time scale of ten ticks a second, rate, volume, matrix, next track.
        w.Begin("mvhd");
        w.Words({0, 0, 0, 10, count, 0x00010000});
        w.U16(0x0100);
        w.Zeros(10);
        w.Matrix();
        w.Zeros(24);
        w.U32(2);
        w.End();
        w.Begin("trak");
        // Track header, enabled and in the movie: track 1 of `count` ticks, side × side pixels.
        w.Begin("tkhd");
        w.Words({3, 0, 0, 1, 0, count, 0, 0, 0, 0});
        w.Matrix();
        w.Words({side << 16, side << 16});
        w.End();
        w.Begin("mdia");
        w.Begin("mdhd");
        w.Words({0, 0, 0, 10, count});
        w.U16(0x55c4);  // "und"
        w.U16(0);
        w.End();
        w.Begin("hdlr");
        w.Words({0, 0});
        w.Tag("vide");
        w.Zeros(12);
        w.out.insert(w.out.end(), {'V', 'i', 'd', 'e', 'o', 0});
        w.End();
        w.Begin("minf");
        w.Begin("vmhd");
        w.U32(1);
        w.Zeros(8);
        w.End();
        w.Begin("dinf");
        w.Begin("dref");
        w.Words({0, 1});
        w.Begin("url ");
        w.U32(1);  // the pictures are in this file
        w.End();
        w.End();
        w.End();
        w.Begin("stbl");
        w.Begin("stsd");
        w.Words({0, 1});
        // One uncompressed sample entry: 24 bits of RGB a pixel.
        w.Begin("raw ");
        w.Zeros(6);
        w.U16(1);
        w.Zeros(16);
        w.U16(side);
        w.U16(side);
        w.Words({0x00480000, 0x00480000, 0});
        w.U16(1);
        w.Zeros(32);
        w.U16(24);
        w.U16(0xffff);
        w.End();
        w.End();
        w.Begin("stts");
        w.Words({0, 1, count, 1});
        w.End();
        w.Begin("stsc");
        w.Words({0, 1, 1, count, 1});
        w.End();
        w.Begin("stsz");
        w.Words({0, pictureBytes, count});
        w.End();
        w.Begin("stco");
        w.Words({0, 1, firstPicture});
        w.End();
        w.End();  // stbl
        w.End();  // minf
        w.End();  // mdia
        w.End();  // trak
        w.End();  // moov
        return w.out;
    }

private:
    void U32(std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
    void Words(std::initializer_list<std::uint32_t> values) {
        for (std::uint32_t v : values)
            U32(v);
    }
    void U16(std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v >> 8));
        out.push_back(static_cast<std::uint8_t>(v));
    }
    void Tag(const char* tag) { out.insert(out.end(), tag, tag + 4); }
    void Zeros(std::size_t n) { out.insert(out.end(), n, 0); }
    void Matrix() { Words({0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000}); }
    void Begin(const char* tag) {
        starts.push_back(out.size());
        U32(0);
        Tag(tag);
    }
    // Writes the size of the box begun last into its first four bytes.
    void End() {
        const std::size_t start = starts.back();
        starts.pop_back();
        const auto size = static_cast<std::uint32_t>(out.size() - start);
        for (int i = 0; i < 4; ++i)
            out[start + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    }

    std::vector<std::uint8_t> out;
    std::vector<std::size_t> starts;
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
