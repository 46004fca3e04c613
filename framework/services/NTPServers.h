#pragma once

#include <string>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// The time servers that the network time client asks: one list for most of the world and
/// one for devices in mainland China. Loaded from the resource "NTPServers"; without it the
/// lists below apply.
class NTPServers : public SingletonSO<NTPServers> {
public:
    static void Describe(Engine::Fields<NTPServers>& fields) {
        fields.Add("globalServers", &NTPServers::globalServers);
        fields.Add("chinaServers", &NTPServers::chinaServers);
    }

    std::vector<std::string> globalServers = {
        "time.example.com",  "time1.example.com", "time2.example.com",
        "time3.example.com", "time4.example.com", "time.example.net",
        "time.example.org",  "ntp.example.net",   "ntp.example.org",
    };
    std::vector<std::string> chinaServers = {
        "cn.pool.example.org",   "0.cn.pool.example.org", "1.cn.pool.example.org",
        "2.cn.pool.example.org", "3.cn.pool.example.org", "tw.pool.example.org",
        "0.tw.pool.example.org", "1.tw.pool.example.org", "2.tw.pool.example.org",
    };
};

}  // namespace Korvo
