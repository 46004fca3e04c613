#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/PromotionInfo.h"
#include "game/core/analytics/AnalyticHelper.h"
#include "platform/async/CancellationToken.h"
#include "platform/scene/Component.h"

namespace Engine {
class UIButton;
class UITexture;
class VideoPlayer;
}  // namespace Engine

namespace Tallyplunk {

/// Advertises one of the makers' other apps with a short looping video and opens that app's
/// store page (or its web link) when tapped.
///
/// The catalogue comes through `PromotionControl` from the tuning's promotion address; with
/// that address empty (cross-promotion switched off) nothing is fetched and `Init` answers
/// false. Each entry's video is downloaded once into a cache file named after the video's file
/// name and played from there in later sessions too. Downloads run on the frame loop and are
/// cancelled with the widget's entity; nothing of the network ever waits inside a frame.
///
/// The widget's entity is meant to start inactive: `Show` switches it on once a video plays.
/// A file that holds no video shows nothing and answers `onShow(false)`.
class WidgetCrossPromotion : public Engine::Component {
public:
    enum class MediaType { video = 0, image = 1 };

    static void Describe(Engine::Fields<WidgetCrossPromotion>& fields);

    /// Loads the catalogue unless it was loaded and answers whether there is an app to show.
    /// While a load is under way a second call is dropped, callback and all.
    void Init(AnalyticHelper::CrossPromotionLocations where, std::function<void(bool)> onLoad);
    /// Shows the widget: picks a new entry unless `useLastData`, then plays its video.
    /// `onShow(true)` once a video plays, `onShow(false)` when there is nothing to play; no
    /// answer while an earlier download of this widget is still pending or has failed.
    void Show(std::function<void(bool)> onShow, bool useLastData);
    /// Stops showing: the video pauses where it stands.
    void Hide();
    /// A tap on the open button, for callers that pass taps on; only while visible with a video.
    void Click();
    void OnClick_Open();

    bool useBlockerPanel = false;
    Engine::Ref<Engine::UIButton> btnOpen;
    MediaType type = MediaType::video;
    Engine::Ref<Engine::VideoPlayer> video;
    /// Where the video's pictures are drawn.
    Engine::Ref<Engine::UITexture> screen;
    AnalyticHelper::CrossPromotionLocations location = AnalyticHelper::CrossPromotionLocations::title;

    /// The entry on show; none before the first `Show`.
    const std::optional<Korvo::PromotionInfo>& data() const { return entry; }
    bool isWatingData() const { return watingData; }
    bool isFetchedData() const { return fetchedData; }
    bool isWatingMedia() const { return watingMedia; }
    bool hasMedia() const { return mediaReady; }
    bool visible() const { return shown; }

    /// The cache file of a video address: the data folder and the MD5 of the address's file
    /// name (the text after its last "/"), with ".mp4".
    static std::string VideoCachePath(const std::string& videoUrl);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    friend struct CrossPromotionDownload;

    void OnInitialized(bool success);
    void PlayVideo(std::function<void(bool)> onShow);
    /// Plays the cached file; false, with the entity left as it was, when it holds no video.
    bool StartPlayer(const std::string& path);
    void OnDownloaded(const std::vector<std::uint8_t>& bytes, const std::string& path,
                      const std::function<void(bool)>& onShow);
    void Activate();
    void SetBlocker(bool on) const;

    std::optional<Korvo::PromotionInfo> entry;
    bool watingData = false;
    bool fetchedData = false;
    bool watingMedia = false;
    bool mediaReady = false;
    bool shown = false;
    bool disposed = false;
    // Set while the widget switches its own entity on, so that the enable step it causes is
    // not taken for a re-enable from outside.
    bool activating = false;
    std::function<void(bool)> onLoaded;
    Engine::CancellationSource lifetime;
};

}  // namespace Tallyplunk

namespace Engine {
template <>
struct EnumNames<Tallyplunk::WidgetCrossPromotion::MediaType> {
    static const std::vector<std::pair<std::string_view, Tallyplunk::WidgetCrossPromotion::MediaType>>*
    Table() {
        static const std::vector<std::pair<std::string_view, Tallyplunk::WidgetCrossPromotion::MediaType>>
            table = {{"video", Tallyplunk::WidgetCrossPromotion::MediaType::video},
                     {"image", Tallyplunk::WidgetCrossPromotion::MediaType::image}};
        return &table;
    }
};
}  // namespace Engine
