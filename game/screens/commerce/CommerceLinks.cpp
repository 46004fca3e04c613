#include "game/screens/commerce/CommerceLinks.h"

namespace Tallyplunk {

void CommerceLinks::WatchAd() {
    // The achievement rules of the game core count watched videos once they are part of the
    // game; until then a watched video counts toward nothing.
}

}  // namespace Tallyplunk
