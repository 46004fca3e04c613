#pragma once

namespace Tallyplunk {

/// Calls these screens make into the achievement rules of the game core.
class CommerceLinks {
public:
    /// A rewarded video was watched for a reward.
    static void WatchAd();
};

}  // namespace Tallyplunk
