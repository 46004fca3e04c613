#pragma once

// The packaged library is built with TLS; every user of its header must say so alike.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "platform/scene/FrameLoop.h"

namespace Engine::Testing {

// A key and a certificate made for the occasion, signed by nobody but itself.
struct SelfSignedIdentity {
    SelfSignedIdentity() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSignedIdentity() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    SelfSignedIdentity(const SelfSignedIdentity&) = delete;
    SelfSignedIdentity& operator=(const SelfSignedIdentity&) = delete;

    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
};

// An HTTP (or, with a TLS server type, HTTPS) server on 127.0.0.1 at a free port, serving
// from its own thread while it lives.
template <class ServerType>
class LoopbackServer {
public:
    template <class... Args>
    explicit LoopbackServer(Args&&... args) : server(std::forward<Args>(args)...) {
        port = server.bind_to_any_port("127.0.0.1");
        if (port <= 0)
            throw std::runtime_error("no loopback port");
        thread = std::thread([this] { server.listen_after_bind(); });
        for (int i = 0; i < 500 && !server.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const {
        const char* scheme = std::is_same_v<ServerType, httplib::Server> ? "http" : "https";
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + path;
    }

    ServerType server;
    int port = 0;

private:
    std::thread thread;
};

using LoopbackHttp = LoopbackServer<httplib::Server>;
using LoopbackHttps = LoopbackServer<httplib::SSLServer>;

// Runs frames until `done` answers true, at most `frames` of them; real time passes between
// them so that the server's thread gets to answer. True when `done` came true.
inline bool PumpFrames(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        FrameLoop::RunFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace Engine::Testing
