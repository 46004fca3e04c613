#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/device/DataFolder.h"
#include "platform/device/DeviceTestSupport.h"
#include "platform/device/Preferences.h"
#include "platform/device/Reachability.h"
#include "platform/net/LoopbackHttp.h"
#include "platform/net/NetworkAccess.h"
#include "platform/net/WebTransfer.h"
#include "platform/scene/World.h"

namespace Korvo::Testing {

/// What the loopback server saw of one request.
struct Hit {
    std::string method;
    std::string path;
    std::string body;
    std::vector<std::pair<std::string, std::string>> params;  // form or query fields, in order

    const std::string* Param(const std::string& name) const {
        for (auto& [key, value] : params) {
            if (key == name)
                return &value;
        }
        return nullptr;
    }
};

/// A fresh world with an in-memory store, its own data folder and a loopback HTTP server
/// that records every request it serves.
class NetworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::Reset();
        Engine::Preferences::OpenInMemory();
        Engine::DataFolder::SetOverride(folder.path);
        Engine::NetworkAccess::SetLoopbackOnly(true);
        Engine::Reachability::SetOffline(false);
    }
    void TearDown() override {
        release = true;
        Engine::World::Reset();
        Engine::NetworkAccess::SetLoopbackOnly(false);
        Engine::Reachability::SetOffline(false);
        Engine::DataFolder::SetOverride({});
    }

    /// Serves `handler` under `path` for every method, recording each request first.
    template <class Handler>
    void Serve(const std::string& path, Handler handler) {
        auto record = [this, handler](const httplib::Request& request, httplib::Response& response) {
            Hit hit{request.method, request.path, request.body, {}};
            if (request.get_header_value("Content-Type") == "application/x-www-form-urlencoded") {
                // In the order sent: the server's own table sorts them by name.
                std::size_t start = 0;
                while (start <= request.body.size() && !request.body.empty()) {
                    std::size_t end = request.body.find('&', start);
                    std::string pair =
                        request.body.substr(start, end == std::string::npos ? end : end - start);
                    std::size_t equals = pair.find('=');
                    hit.params.emplace_back(httplib::detail::decode_url(pair.substr(0, equals), true),
                                            equals == std::string::npos
                                                ? std::string()
                                                : httplib::detail::decode_url(pair.substr(equals + 1), true));
                    if (end == std::string::npos)
                        break;
                    start = end + 1;
                }
            }
            {
                std::lock_guard lock(mutex);
                hits.push_back(hit);
            }
            handler(request, response);
        };
        server.server.Get(path, record);
        server.server.Post(path, record);
    }

    std::vector<Hit> Hits() {
        std::lock_guard lock(mutex);
        return hits;
    }
    std::size_t HitCount() {
        std::lock_guard lock(mutex);
        return hits.size();
    }

    std::string Url(const std::string& path) const { return server.Url(path); }

    static bool Pump(const std::function<bool()>& done, int frames = 3000) {
        return Engine::Testing::PumpFrames(done, frames);
    }
    /// Runs a few frames so that anything that would still happen does.
    static void Settle(int frames = 30) {
        Engine::Testing::PumpFrames([] { return false; }, frames);
    }

    std::atomic<bool> release{false};
    Engine::Testing::TempFolder folder;
    Engine::Testing::LoopbackHttp server;

private:
    std::mutex mutex;
    std::vector<Hit> hits;
};

}  // namespace Korvo::Testing
