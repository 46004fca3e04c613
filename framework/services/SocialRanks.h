#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/services/SocialControl.h"

namespace Korvo {

/// The leaderboard pages fetched in this process, kept by leaderboard id, and a queue that
/// fetches them one at a time through the social facade. With no social service in this
/// edition a page never fetched is answered with none and nothing is queued.
class SocialRanks {
public:
    using FetchedHandler = SocialControl::RanksHandler;

    /// One queued fetch.
    struct LeaderboardInfo {
        std::string id;
        std::int32_t from = 1;
        std::int32_t count = 10;
        FetchedHandler onFetched;
    };

    SocialRanks() = delete;

    /// The kept page of `id` when there is one; otherwise none (the social facade is made on
    /// the way, and it cannot be used).
    static void Fetch(std::string_view id, std::int32_t from = 1, std::int32_t count = 10,
                      const FetchedHandler& onFetched = {});

    /// Pages by leaderboard id; an answer of none is kept as none.
    static std::map<std::string, std::optional<SocialControl::UserRanks>>& data();
    static std::vector<LeaderboardInfo>& queue();
    static bool isRunning();

private:
    // Takes the first queued entry and asks the facade for it; the answer is kept, handed
    // over, and the next entry starts.
    static void StartFetch();
};

}  // namespace Korvo
