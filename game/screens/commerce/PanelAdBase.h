#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/PanelBase.h"
#include "platform/scene/Entity.h"

namespace Tallyplunk {

/// What the two ad panels share: the screen covered with a waiting widget while the ad runs,
/// the ad-screen flag of `G` set and all sound paused from waking to the end of closing, the
/// outcome written as a bool into parameter 0 of every close delegate before the panel closes,
/// and a back key that does nothing.
///
/// Opener's side: `PushPanel("ad_video")` (or "ad_interstitial"), add one one-shot close
/// delegate naming a method of the opener that takes one bool, and call `Init(location)` in
/// the same frame. The result is true only when the ad ran to its end. The flag and the
/// sound are restored in `OnClose`, so the opener's method already sees them restored.
class PanelAdBase : public PanelBase {
public:
    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        PanelBase::Describe(fields);
        fields.Add("widLoading", &PanelAdBase::widLoading);
        fields.Add("widFailed", &PanelAdBase::widFailed);
        fields.Add("timeout", &PanelAdBase::timeout);
    }

    PanelAdBase() { hideBannerAdOnDisable = true; }

    Engine::Ref<Engine::Entity> widLoading;
    Engine::Ref<Engine::Entity> widFailed;
    /// Seconds handed to the ad facade.
    std::int32_t timeout = 5;
    /// The analytics location reported with the ad; none until `Init`.
    std::optional<std::string> location;

    /// Keeps the location text unchanged.
    void Init(std::string location);

    bool CanGoBack() override { return false; }
    void GoBack() override {}

protected:
    void OnAwake() override;
    void OnClose() override;

    const std::string& locationText() const;
    /// Swaps the waiting widget for the failure notice.
    void ShowFailed();
    /// Hands the outcome to the opener and closes, once.
    void Finish(bool success);

private:
    bool finished = false;
};

}  // namespace Tallyplunk
