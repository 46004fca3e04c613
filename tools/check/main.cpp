// Loads every template and typed asset of the resource folder in a running game and fails
// (exit status 1) on any that does not load or logs an error. Part of ./check.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/check/LoadEverything.h"
#include "tools/driver/DriverSession.h"
#include "tools/driver/TallyplunkProbe.h"

int main() {
    const auto data =
        std::filesystem::temp_directory_path() / ("tallyplunk-load-check-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    int failed = 0;
    {
        Tools::DriverOptions options;
        options.dataFolder = data.string();
        Tools::DriverSession session(options, &Tools::TallyplunkProbe::StartGame);
        Tools::TallyplunkProbe::Install();
        if (!session.Execute("settle").value("ok", false)) {
            std::fprintf(stderr, "tallyplunk-load-check: the game did not reach its title\n");
            return 1;
        }
        for (const std::string& failure : Tools::LoadEverything::Run()) {
            std::fprintf(stderr, "load: %s\n", failure.c_str());
            ++failed;
        }
        for (const auto& error : session.Execute("state").value("errors", nlohmann::ordered_json::array())) {
            std::fprintf(stderr, "load: logged: %s\n", error.get<std::string>().c_str());
            ++failed;
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    std::fprintf(stderr, "check load: %s\n",
                 failed == 0 ? "ok" : (std::to_string(failed) + " fault(s)").c_str());
    return failed == 0 ? 0 : 1;
}
