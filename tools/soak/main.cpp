// The soak run: plays the real game headless for many hours of game time, partly well and
// partly at random, and fails at the first sign of a stuck, broken or inconsistent game.
//
//   tallyplunk-soak --seed N --hours H [--data DIR]
//
// Prints the first failure's account on standard error and exits 1; in the end prints one
// JSON object with the figures of the run on standard output. An interrupt (SIGINT, SIGTERM)
// ends the run early; the summary then covers what was played.
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/device/Log.h"
#include "tools/soak/SoakRun.h"

namespace {

// An interrupt ends the run early, with its summary so far.
std::atomic<bool> interrupted{false};

void Interrupt(int) {
    interrupted = true;
}

template <class N>
bool ParseNumber(const std::string& text, N& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int Usage(const char* problem) {
    std::fprintf(stderr, "tallyplunk-soak: %s\nusage: tallyplunk-soak --seed N --hours H [--data DIR]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Tools::Soak::SoakOptions options;
    bool ownFolder = true;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return Usage((flag + " wants a value").c_str());
        const std::string value = argv[++i];
        if (flag == "--seed") {
            if (!ParseNumber(value, options.seed))
                return Usage("--seed wants a whole number");
        } else if (flag == "--hours") {
            if (!ParseNumber(value, options.gameHours) || !(options.gameHours > 0))
                return Usage("--hours wants a positive number");
        } else if (flag == "--data") {
            options.dataFolder = value;
            ownFolder = false;
        } else {
            return Usage(("unknown option " + flag).c_str());
        }
    }
    if (ownFolder) {
        options.dataFolder =
            std::filesystem::temp_directory_path() / ("tallyplunk-soak-" + std::to_string(options.seed));
        std::filesystem::remove_all(options.dataFolder);
    }
    std::filesystem::create_directories(options.dataFolder);
    Engine::Log::SetEchoLevel(Engine::Log::Level::Warning);
    options.progress = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    options.stop = &interrupted;
    std::signal(SIGINT, Interrupt);
    std::signal(SIGTERM, Interrupt);

    const Tools::Soak::SoakSummary summary = Tools::Soak::SoakRun(options).Run();
    if (summary.failures > 0)
        std::fprintf(stderr, "%s", summary.failure.c_str());
    std::cout << summary.ToJson().dump() << std::endl;
    // A failed run keeps its folder, so that the account's actions can be replayed over it.
    if (ownFolder && summary.failures == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(options.dataFolder, ignored);
    }
    return summary.failures > 0 ? 1 : 0;
}
