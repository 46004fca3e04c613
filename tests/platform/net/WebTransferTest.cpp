/*
 * Runs WebTransfer against real servers on the loopback interface and checks outcome, status, body
 * and error text. A typical test creates a transfer with Get, Post, GetTexture or Download, hands
 * it to Run, which sends it and pumps frames until it is done, and then reads the result. The
 * fixture's HTTP server answers from its own thread, while the transfers are driven from the
 * test's thread. Special cases add their own server: one with a self-signed certificate, and one
 * that cuts its reply short. The last test awaits a transfer from a coroutine.
 */
#include "platform/net/NetworkAccess.h"
#include "platform/net/WebTransfer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Async.h"
#include "platform/async/Task.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/LoopbackHttp.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

using Testing::LoopbackHttp;
using Testing::PumpFrames;

// Every test gets its own server on a free port, with a small set of pages that reflect the
// request or misbehave in a known way. Tests add further pages to the running server when they
// need them.
class WebTransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        // Limits transfers to loopback addresses, so no test reaches the outside network. The
        // redirect test relies on this for its refusals, and TearDown lifts it again because the
        // setting is static.
        NetworkAccess::SetLoopbackOnly(true);
        server.server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            std::string seen;
            // Sends the received headers back as "name=value;" pairs in one response header, so
            // that a test can check what the client really sent.
            for (auto& [name, value] : request.headers)
                seen += name + "=" + value + ";";
            response.set_header("X-Seen", seen);
            response.set_content("hello", "text/plain");
        });
        server.server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // The reply is the content type on the first line, then the raw body, then one
            // "name:filename:type:content" line for each multipart part. A plain text field has no
            // file name or type and shows up as "b:::value".
            std::string text = request.get_header_value("Content-Type") + "\n" + request.body;
            for (auto& [name, file] : request.files)
                text += "\n" + name + ":" + file.filename + ":" + file.content_type + ":" + file.content;
            response.set_content(text, "text/plain");
        });
        server.server.Get(R"(/status/(\d+))",
                          [](const httplib::Request& request, httplib::Response& response) {
                              // The status comes from the digits in the path, so /status/404
                              // answers 404. The body is "page" whatever the status.
                              response.status = std::stoi(request.matches[1]);
                              response.set_content("page", "text/plain");
                          });
        server.server.Get("/to-hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        server.server.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        server.server.Get("/to-elsewhere", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("http://example.com/");
        });
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Holds the reply back for up to 300 x 10 ms, about three seconds, or until the
            // fixture sets release.
            for (int i = 0; i < 300 && !release; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            response.set_content("late", "text/plain");
        });
    }
    void TearDown() override {
        // Set first, so that a handler still waiting in /slow returns soon. The server is
        // destroyed after this and joins its thread, which would otherwise wait out the delay.
        release = true;
        World::Reset();
        NetworkAccess::SetLoopbackOnly(false);
        // Goes back to the default library even when a failed assertion has left the test that
        // replaces it early.
        CurlLibrary::SetLibraryName({});
    }

    // Returns false when the transfer is still not done after PumpFrames' limit of 3000 frames.
    // Callers assert on it, because the result means nothing before then.
    static bool Run(WebTransfer& transfer) {
        transfer.Send();
        return PumpFrames([&] { return transfer.IsDone(); });
    }

    // Atomic, because the test's thread writes it while a server thread reads it. Declared before
    // the server so that it is destroyed after it, when no handler can read it any more.
    std::atomic<bool> release{false};
    LoopbackHttp server;
};

TEST_F(WebTransferTest, GetsBytesWithHeadersInOrderAndNoExpectHandshake) {
    // By name, so that the resolver's own thread takes part.
    auto transfer = WebTransfer::Get("http://localhost:" + std::to_string(server.port) + "/hello");
    transfer->SetRequestHeader("X-First", "1");
    transfer->SetRequestHeader("X-Second", "2");
    ASSERT_TRUE(Run(*transfer));
    EXPECT_EQ(transfer->GetOutcome(), WebTransfer::Outcome::Success);
    EXPECT_EQ(transfer->ResponseCode(), 200);
    EXPECT_EQ(transfer->Text(), "hello");
    EXPECT_EQ(transfer->Error(), "");
    // Asked for in lower case although the server set "X-Seen": header names are matched without
    // regard to case.
    std::string seen = transfer->GetResponseHeader("x-seen").value_or("");
    EXPECT_NE(seen.find("X-First=1;"), std::string::npos);
    EXPECT_NE(seen.find("X-Second=2;"), std::string::npos);
    EXPECT_EQ(seen.find("Expect"), std::string::npos);
}

TEST_F(WebTransferTest, PostsTextFieldsInOrderAndFilesAsMultipart) {
    WebForm form;
    form.AddField("b", "x+y/z=|");
    form.AddField("a", 42);
    form.AddField("empty", "");
    auto plain = WebTransfer::Post(server.Url("/echo"), form);
    ASSERT_TRUE(Run(*plain));
    // The text fields keep the order in which they were added, the reserved characters are
    // escaped, and the empty field stays as "empty=".
    EXPECT_EQ(plain->Text(), "application/x-www-form-urlencoded\nb=x%2By%2Fz%3D%7C&a=42&empty=");

    // Adding binary data turns the same form into a multipart one. Its text fields now travel
    // unescaped, so "x+y/z=|" comes back as it was entered.
    form.AddBinaryData("screen", {0x89, 'P', 'N', 'G'}, "screen_1.png", "image/png");
    auto multipart = WebTransfer::Post(server.Url("/echo"), form);
    ASSERT_TRUE(Run(*multipart));
    std::string text = multipart->Text();
    // rfind with position 0 matches only at the very start, where the echo puts the content type.
    // The boundary after it is not fixed, so it is not compared.
    EXPECT_EQ(text.rfind("multipart/form-data; boundary=", 0), 0u) << text;
    EXPECT_NE(text.find("screen:screen_1.png:image/png:\x89PNG"), std::string::npos) << text;
    EXPECT_NE(text.find("b:::x+y/z=|"), std::string::npos) << text;
}

// The first character of Error() tells the two kinds of failure apart: a digit means that a server
// answered with an error status, anything else that no usable reply came. Rewording a message must
// keep this.
TEST_F(WebTransferTest, HttpFailuresBeginWithTheirStatusAndOthersNeverWithADigit) {
    struct Case {
        int status;
        const char* text;
    };
    for (Case c : {Case{403, "403 Forbidden"}, Case{404, "404 Not Found"}, Case{408, "408 Request Timeout"},
                   Case{500, "500 Internal Server Error"}, Case{503, "503 Service Unavailable"}}) {
        auto transfer = WebTransfer::Get(server.Url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(Run(*transfer));
        EXPECT_TRUE(transfer->IsHttpError());
        EXPECT_EQ(transfer->ResponseCode(), c.status);
        EXPECT_EQ(transfer->Error(), c.text);
        // An error status does not discard the body; the page stays readable.
        EXPECT_EQ(transfer->Text(), "page");
    }

    LoopbackHttp closed;
    std::string nobody = closed.Url("/");
    // Stopping the server leaves an address with a real port number on which nobody listens any
    // more, so the connection is refused.
    closed.server.stop();
    for (std::string url : {std::string("ftp://127.0.0.1/x"), std::string("file:///etc/hostname"),
                            std::string("not an address"), nobody}) {
        auto transfer = WebTransfer::Get(url);
        ASSERT_TRUE(Run(*transfer)) << url;
        EXPECT_EQ(transfer->GetOutcome(), WebTransfer::Outcome::ConnectionError) << url;
        EXPECT_TRUE(transfer->IsNetworkError());
        ASSERT_FALSE(transfer->Error().empty());
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(transfer->Error().front())))
            << transfer->Error();
        EXPECT_EQ(transfer->ResponseCode(), 0);
    }
}

TEST_F(WebTransferTest, FollowsRedirectsOnlyToAddressesItMayOpen) {
    auto followed = WebTransfer::Get(server.Url("/to-hello"));
    ASSERT_TRUE(Run(*followed));
    EXPECT_EQ(followed->Text(), "hello");
    EXPECT_EQ(followed->FinalUrl(), server.Url("/hello"));

    // One redirect changes the scheme to file, the other leaves loopback. Both first get a valid
    // reply from the server, so the check has to be applied to each new address and not just to
    // the first.
    for (const char* path : {"/to-file", "/to-elsewhere"}) {
        auto refused = WebTransfer::Get(server.Url(path));
        ASSERT_TRUE(Run(*refused));
        EXPECT_EQ(refused->GetOutcome(), WebTransfer::Outcome::ConnectionError) << path;
        EXPECT_EQ(refused->Text(), "");
    }
    // Refused before any name is resolved.
    auto elsewhere = WebTransfer::Get("https://example.com/");
    elsewhere->Send();
    // No frame has run since Send, so the refusal has to be complete when Send returns.
    EXPECT_TRUE(elsewhere->IsDone());
    EXPECT_NE(elsewhere->Error().find("loopback"), std::string::npos);
}

TEST_F(WebTransferTest, ServerCertificatesAreVerified) {
    // Declared before the server that uses its key and certificate, so that it is destroyed after
    // it.
    Testing::SelfSignedIdentity identity;
    Testing::LoopbackHttps secure(identity.certificate, identity.key);
    secure.server.Get("/secret", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    auto transfer = WebTransfer::Get(secure.Url("/secret"));
    ASSERT_TRUE(Run(*transfer));
    EXPECT_EQ(transfer->GetOutcome(), WebTransfer::Outcome::ConnectionError);
    // The text must name the certificate; a bare connection error could also mean that the server
    // was never reached.
    EXPECT_NE(transfer->Error().find("certificate"), std::string::npos) << transfer->Error();
    EXPECT_EQ(transfer->Text(), "");
}

TEST_F(WebTransferTest, TimesOutAbortsAndDiesWithoutWaiting) {
    auto timed = WebTransfer::Get(server.Url("/slow"));
    // The page holds its reply for about three seconds, so the timeout has to end the transfer
    // first.
    timed->SetTimeout(1);
    ASSERT_TRUE(Run(*timed));
    EXPECT_EQ(timed->GetOutcome(), WebTransfer::Outcome::ConnectionError);
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(timed->Error().front())));

    auto aborted = WebTransfer::Get(server.Url("/slow"));
    aborted->Send();
    // One frame lets the transfer get under way, so that Abort meets a running one. Outcome and
    // active count must be right at once, with no further frame.
    FrameLoop::RunFrame(1.0f / 60.0f);
    aborted->Abort();
    EXPECT_EQ(aborted->GetOutcome(), WebTransfer::Outcome::Aborted);
    EXPECT_EQ(WebTransfer::ActiveCount(), 0u);

    auto dropped = WebTransfer::Get(server.Url("/slow"));
    dropped->Send();
    FrameLoop::RunFrame(1.0f / 60.0f);
    // Destroying a running transfer must also take it off the active list.
    dropped.reset();
    EXPECT_EQ(WebTransfer::ActiveCount(), 0u);

    auto reset = WebTransfer::Get(server.Url("/slow"));
    reset->Send();
    // The reset ends the transfer but not the object, which the test still owns and can ask for
    // its outcome.
    World::Reset();
    EXPECT_EQ(reset->GetOutcome(), WebTransfer::Outcome::Aborted);
}

// Answers every connection with a reply that promises more body than it sends, then hangs up.
class TruncatingServer {
public:
    TruncatingServer() {
        descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays zero from the initializer, which lets the system pick a free one;
        // getsockname below reads back which it was.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(descriptor, 4);
        socklen_t length = sizeof address;
        ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] {
            // Accepts a single connection and then ends the thread, so each instance serves one
            // transfer.
            int client = ::accept(descriptor, nullptr, nullptr);
            if (client < 0)
                return;
            char request[2048];
            // The request is read before the socket is closed, since closing with unread data can
            // reset the connection and lose the reply.
            [[maybe_unused]] auto got = ::recv(client, request, sizeof request, 0);
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nonly this";
            // The header promises 1000 bytes and 9 follow. The size leaves out the string's
            // closing zero, and MSG_NOSIGNAL keeps a client that hung up from killing the process
            // with SIGPIPE.
            [[maybe_unused]] auto sent = ::send(client, reply, sizeof reply - 1, MSG_NOSIGNAL);
            ::close(client);
        });
    }
    ~TruncatingServer() {
        ::shutdown(descriptor, SHUT_RDWR);
        // The shutdown before this wakes a thread still blocked in accept, so the join returns
        // even when no client ever came. The descriptor is closed last, once the thread has
        // stopped using it.
        thread.join();
        ::close(descriptor);
    }

    int port = 0;

private:
    int descriptor = -1;
    std::thread thread;
};

TEST_F(WebTransferTest, TruncatedAndOversizedRepliesFailCleanly) {
    TruncatingServer truncating;
    auto cut = WebTransfer::Get("http://127.0.0.1:" + std::to_string(truncating.port) + "/");
    ASSERT_TRUE(Run(*cut));
    EXPECT_EQ(cut->GetOutcome(), WebTransfer::Outcome::ConnectionError);
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(cut->Error().front()))) << cut->Error();

    server.server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(
            "application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                static const std::string block(1 << 20, 'x');
                // Goes on for more than one block past the limit, in pieces of 1 MiB, and then
                // ends normally. A client without a limit would therefore finish with success
                // instead of running forever.
                if (offset > WebTransfer::maximumReplyBytes + block.size()) {
                    sink.done();
                    return true;
                }
                return sink.write(block.data(), block.size());
            });
    });
    auto huge = WebTransfer::Get(server.Url("/huge"));
    ASSERT_TRUE(Run(*huge));
    // Too large a reply counts as a processing error, not a connection error, and no more than the
    // limit is kept.
    EXPECT_EQ(huge->GetOutcome(), WebTransfer::Outcome::DataProcessingError);
    EXPECT_LE(huge->Data().size(), WebTransfer::maximumReplyBytes);
}

TEST_F(WebTransferTest, DecodesTexturesAndWritesDownloadsWhole) {
    Testing::TempFolder folder;
    Image image;
    image.width = 3;
    image.height = 2;
    image.rgba.assign(3 * 2 * 4, 0);
    // Makes the first of the six pixels opaque red; the others stay fully transparent.
    image.rgba[0] = 255;
    image.rgba[3] = 255;
    image.SavePng((folder.path / "in.png").string());
    std::string png = Testing::ReadFile(folder.path / "in.png");
    server.server.Get("/image.png", [&png](const httplib::Request&, httplib::Response& response) {
        response.set_content(png, "image/png");
    });

    auto texture = WebTransfer::GetTexture(server.Url("/image.png"));
    ASSERT_TRUE(Run(*texture));
    ASSERT_EQ(texture->GetOutcome(), WebTransfer::Outcome::Success);
    ASSERT_NE(texture->GetTexture(), nullptr);
    EXPECT_EQ(texture->GetTexture()->Width(), 3);
    EXPECT_EQ(texture->GetTexture()->Height(), 2);

    // The request itself succeeds with status 200, but "hello" does not decode as an image.
    auto notImage = WebTransfer::GetTexture(server.Url("/hello"));
    ASSERT_TRUE(Run(*notImage));
    EXPECT_EQ(notImage->GetOutcome(), WebTransfer::Outcome::DataProcessingError);
    EXPECT_EQ(notImage->GetTexture(), nullptr);

    auto download = WebTransfer::Download(server.Url("/image.png"), folder.path / "out.png");
    ASSERT_TRUE(Run(*download));
    EXPECT_EQ(Testing::ReadFile(folder.path / "out.png"), png);

    auto missing = WebTransfer::Download(server.Url("/status/404"), folder.path / "none.png");
    ASSERT_TRUE(Run(*missing));
    // Nothing is left of it: the folder holds the two pictures written on purpose.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "none.png"));
    // Counting the entries also catches a partial file left under some other name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 2);
}

TEST_F(WebTransferTest, WithoutItsLibraryEveryTransferFailsAndTheGameGoesOn) {
    // A name nothing answers to, and a library that is not the transfer library.
    for (const char* name : {"libtallyplunk-absent.so.4", "libm.so.6"}) {
        Testing::LogCapture log;
        // The first name cannot be loaded; the second loads but lacks the transfer functions. Both
        // must end in the same kind of failure.
        CurlLibrary::SetLibraryName(name);
        WebForm form;
        form.AddField("a", "1");
        std::vector<std::unique_ptr<WebTransfer>> transfers;
        transfers.push_back(WebTransfer::Get(server.Url("/hello")));
        transfers.push_back(WebTransfer::Post(server.Url("/echo"), form));
        for (auto& transfer : transfers) {
            ASSERT_TRUE(Run(*transfer)) << name;
            EXPECT_EQ(transfer->GetOutcome(), WebTransfer::Outcome::ConnectionError) << name;
            EXPECT_NE(transfer->Error().find("transfer library"), std::string::npos) << transfer->Error();
            EXPECT_EQ(transfer->Error(), CurlLibrary::LoadFailure());
            EXPECT_EQ(transfer->Text(), "");
        }
        EXPECT_EQ(WebTransfer::ActiveCount(), 0u);
        // Two transfers failed but the warning appears once, so the load failure is logged per
        // library and not per transfer.
        EXPECT_EQ(log.Count(Log::Level::Warning, CurlLibrary::LoadFailure()), 1) << name;
    }

    // A failed load must not stick: with the default name back, the next transfer works in the
    // same process.
    CurlLibrary::SetLibraryName({});
    auto restored = WebTransfer::Get(server.Url("/hello"));
    ASSERT_TRUE(Run(*restored));
    EXPECT_EQ(restored->Text(), "hello");
}

// Takes the address by value because a coroutine can outlive its caller's argument. The transfer
// is a local of the coroutine, so it stays alive while the wait is suspended.
Task<std::string> AwaitText(std::string url) {
    auto transfer = WebTransfer::Get(std::move(url));
    transfer->Send();
    auto wait = Async::WaitUntilDone(*transfer);
    co_await wait;
    co_return transfer->Text();
}

TEST_F(WebTransferTest, CanBeAwaitedByATask) {
    Task<std::string> task = AwaitText(server.Url("/hello"));
    // The pumped frames are what let the waiting coroutine go on after the reply has arrived.
    ASSERT_TRUE(PumpFrames([&] { return task.IsDone(); }));
    EXPECT_EQ(task.GetResult(), "hello");
}

}  // namespace
}  // namespace Engine
