/*
 * Answers leaderboard requests from kept pages and passes the others to the social service one at
 * a time. Fetch replies at once or queues the request; StartFetch loads the head of the queue, and
 * its answer handler starts the next.
 */
#include "framework/services/SocialRanks.h"

#include "platform/scene/World.h"

namespace Korvo {
namespace {

struct RanksState {
    std::map<std::string, std::optional<SocialControl::UserRanks>> data;
    std::vector<SocialRanks::LeaderboardInfo> queue;
    bool running = false;
};

RanksState& State() {
    return Engine::WorldState<RanksState>::Get();
}

}  // namespace

std::map<std::string, std::optional<SocialControl::UserRanks>>& SocialRanks::data() {
    return State().data;
}

std::vector<SocialRanks::LeaderboardInfo>& SocialRanks::queue() {
    return State().queue;
}

bool SocialRanks::isRunning() {
    return State().running;
}

void SocialRanks::Fetch(std::string_view id, std::int32_t from, std::int32_t count,
                        const FetchedHandler& onFetched) {
    auto& kept = State().data;
    // The id alone is the key, whatever `from` and `count` are, and a kept none counts as found.
    if (auto found = kept.find(std::string(id)); found != kept.end()) {
        auto page = found->second;  // the handler may change the kept pages
        onFetched(page);
        return;
    }
    if (!SocialControl::instance().canUse()) {
        onFetched(std::nullopt);
        return;
    }
    State().queue.push_back(LeaderboardInfo{std::string(id), from, count, onFetched});
    StartFetch();
}

void SocialRanks::StartFetch() {
    RanksState& state = State();
    if (state.running || state.queue.empty())
        return;
    // Set before the load, since the answer may arrive inside the LoadScores call.
    state.running = true;
    LeaderboardInfo entry = state.queue.front();
    state.queue.erase(state.queue.begin());
    SocialControl::instance().LoadScores(
        entry.id, entry.from, entry.count,
        SocialControl::RanksHandler::Lambda([entry](const std::optional<SocialControl::UserRanks>& ranks) {
            State().data[entry.id] = ranks;
            entry.onFetched(ranks);
            // Cleared after the handler, so a Fetch made from within it queues and waits for the
            // StartFetch below.
            State().running = false;
            StartFetch();
        }));
}

}  // namespace Korvo
