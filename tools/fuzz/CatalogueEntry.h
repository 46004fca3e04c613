/*
 * Writes the input to a cache file, has PromotionControl load it, then questions the loaded state
 * through its lookups, picks and lists. The surroundings are set up before the fetch, and the
 * fetch must call back before it returns, because each later check builds on that answer. An input
 * that does not load is acceptable as long as no pick comes out of it. The first broken rule ends
 * the run with its text.
 */
#pragma once

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/PromotionControl.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/net/NetworkAccess.h"
#include "platform/scene/World.h"

namespace Fuzz {

/// One cross-promotion catalogue, read from its cache file as a download would have left it
/// (no network is asked). A catalogue that loads must hold entries, none of them this app,
/// and every pick must be one of them. Returns what went wrong, or nothing.
inline std::string Catalogue(std::string_view input) {
    using Korvo::PromotionControl;
    using Korvo::PromotionInfo;
    Engine::Log::SetEchoLevel(Engine::Log::Level::Exception);
    Engine::World::Reset();
    Engine::Preferences::OpenInMemory();
    Engine::NetworkAccess::SetLoopbackOnly(true);
    // The process's own folder, removed when it ends.
    static const struct Scratch {
        // The process id keeps fuzzers running side by side out of each other's cache file.
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tallyplunk-fuzz-catalogue-" + std::to_string(::getpid()));
        ~Scratch() {
            // The error_code overload does not throw on a file system error; an exception leaving
            // a destructor would end the process.
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } scratch;
    const std::filesystem::path& folder = scratch.path;
    std::filesystem::create_directories(folder);
    Engine::DataFolder::SetOverride(folder);
    const std::filesystem::path cache = folder / "catalogue.json";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the fetch reads them. Truncation matters because the path is reused: 10 bytes after
    // an input of 500 must leave 10.
    std::ofstream(cache, std::ios::binary | std::ios::trunc)
        .write(input.data(), static_cast<std::streamsize>(input.size()));

    // Empty means the callback has not run, which differs from an answer of false.
    std::optional<bool> loaded;
    PromotionControl::FetchData("http://127.0.0.1:9/catalogue.json", cache.string(),
                                [&loaded](bool hasData) { loaded = hasData; });
    if (!loaded)
        return "a catalogue from its cache file did not answer at once";
    if (*loaded != PromotionControl::hasData())
        return "the answer and the state disagree";
    if (!*loaded)
        return PromotionControl::Get().has_value() ? "a pick without a catalogue" : "";

    const auto& infos = PromotionControl::infos();
    if (!infos || infos->empty())
        return "a catalogue with data holds no entries";
    const std::string self = Korvo::DeviceUtil::GetApplicationID();
    auto known = [&infos](const PromotionInfo& pick) {
        return std::any_of(infos->begin(), infos->end(), [&pick](const PromotionInfo& info) {
            return info.appId == pick.appId && info.appBundleId == pick.appBundleId &&
                   info.weight == pick.weight;
        });
    };
    for (const PromotionInfo& info : *infos) {
        if (info.appBundleId == self)
            return "this app is in its own catalogue";
        if (info.weight < 1)
            return "an entry weighs less than 1";
        // Only the id is compared, so entries that share an id pass whichever of them is found.
        auto found = PromotionControl::Get(std::string_view(info.appId));
        if (!found || found->appId != info.appId)
            return "an entry is not found by its id";
    }
    // Rounds 0 and 2 pass false, 1 and 3 pass true.
    for (int round = 0; round < 4; ++round) {
        auto pick = PromotionControl::Get(round % 2 == 1);
        if (!pick || !known(*pick))
            return "a pick is not an entry of the catalogue";
    }
    // No list for a reward type is accepted; only the entries of a returned list are checked.
    for (auto type : {Korvo::PromotionReward{}, static_cast<Korvo::PromotionReward>(1)})
        if (auto some = PromotionControl::GetAll(type, true))
            for (const PromotionInfo& info : *some)
                if (info.extra.empty() || info.reward != type)
                    return "a filtered list holds an entry that does not fit";
    // Here a list is required, though it may be empty.
    if (auto all = PromotionControl::GetNotInstalled(); !all || all->size() > infos->size())
        return "the list of apps not installed does not fit the catalogue";
    (void)PromotionControl::GetAll(false);
    return {};
}

}  // namespace Fuzz
