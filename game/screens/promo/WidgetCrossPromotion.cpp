/*
 * Plays a promoted app's video from a cache file, fetching the file first when it is missing, and
 * opens the app's page on a tap. `Init` has the catalogue loaded; `Show` picks an entry and hands
 * over to `PlayVideo`, which resumes a ready player, starts one on the cached file, or launches a
 * download that returns through `OnDownloaded`. `watingMedia` bars a second start while a download
 * is out, and `mediaReady` decides whether a video can be resumed or tapped.
 */
#include "game/screens/promo/WidgetCrossPromotion.h"

#include <span>

#include "framework/foundation/DeviceUtil.h"
#include "framework/services/AnalyticControl.h"
#include "framework/services/PersistentAssetProvider.h"
#include "framework/services/PromotionControl.h"
#include "framework/services/RequestUtil.h"
#include "framework/ui/navigation/UINavigationController.h"
#include "game/core/data/GameSettings.h"
#include "platform/async/Task.h"
#include "platform/device/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/CacheFile.h"
#include "platform/scene/Entity.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/visual/UITexture.h"

namespace Tallyplunk {

ENGINE_COMPONENT(WidgetCrossPromotion);

namespace {

// A catalogue entry's own link is handed to the desktop only when it is a web or store
// address: the catalogue comes from the network, and anything else could start a program.
bool IsOpenableLink(std::string_view link) {
    return (link.starts_with("http://") || link.starts_with("https://") || link.starts_with("market://")) &&
           Engine::UrlOpener::IsAllowed(link);
}

}  // namespace

/// The download of one promotion video: awaited on the frame loop, and finished through the
/// widget only while the widget still stands.
struct CrossPromotionDownload {
    // The parameters are taken by value because the coroutine outlives the call that started it: a
    // reference to the caller's strings would dangle after the first `co_await`.
    static Engine::Task<> Run(Engine::Ref<WidgetCrossPromotion> widget, std::string url, std::string path,
                              Engine::CancellationToken token, std::function<void(bool)> onShow) {
        Korvo::RequestUtil::Bytes bytes;
        try {
            bytes = co_await Korvo::RequestUtil::ByteAsync(url, token);
        } catch (const Engine::OperationCanceled&) {
            Engine::Log::Info("[WidgetCrossPromotion] Download:: cancelled " + url);
            co_return;
        } catch (const std::exception& failure) {
            Engine::Log::Info("[WidgetCrossPromotion] Download:: " + url + ": " + failure.what());
            co_return;
        }
        WidgetCrossPromotion* self = widget.Get();
        // The widget may have gone during the wait, or be past `OnDestroy` with `disposed` set.
        // Either way no file is written and `onShow` is not called.
        if (self == nullptr || self->disposed)
            co_return;
        self->OnDownloaded(bytes, path, onShow);
    }
};

void WidgetCrossPromotion::Describe(Engine::Fields<WidgetCrossPromotion>& fields) {
    fields.Add("useBlockerPanel", &WidgetCrossPromotion::useBlockerPanel);
    fields.Add("btnOpen", &WidgetCrossPromotion::btnOpen);
    // "type" names the component in data.
    fields.Add("mediaType", &WidgetCrossPromotion::type);
    fields.Add("video", &WidgetCrossPromotion::video);
    fields.Add("screen", &WidgetCrossPromotion::screen);
    fields.Method("OnClick_Open", &WidgetCrossPromotion::OnClick_Open);
    fields.Method("Click", &WidgetCrossPromotion::Click);
    fields.Method("Hide", &WidgetCrossPromotion::Hide);
}

// For "a/b/clip.mp4" the name passed on is "clip.mp4", and ".mp4" is added to the path that comes
// back. Addresses with the same last part therefore share one cache file.
std::string WidgetCrossPromotion::VideoCachePath(const std::string& videoUrl) {
    const std::size_t slash = videoUrl.rfind('/');
    const std::string fileName = slash == std::string::npos ? videoUrl : videoUrl.substr(slash + 1);
    return Korvo::RequestUtil::GetCacheFilepath(fileName) + ".mp4";
}

void WidgetCrossPromotion::Awake() {
    if (Engine::UIButton* button = btnOpen.Get())
        button->onClick.Add(this, &WidgetCrossPromotion::OnClick_Open);
}

void WidgetCrossPromotion::Init(AnalyticHelper::CrossPromotionLocations where,
                                std::function<void(bool)> onLoad) {
    if (watingData)
        return;
    // Set only after the waiting check, so a dropped call cannot change the location that clicks
    // are reported under.
    location = where;
    if (fetchedData) {
        if (onLoad)
            onLoad(Korvo::PromotionControl::hasData());
        return;
    }
    const std::string url = GameSettings::instance().crossPromotionDataUrl();
    if (url.empty()) {
        // Cross-promotion is switched off: nobody is asked, and there is nothing to show.
        if (onLoad)
            onLoad(false);
        return;
    }
    // The flag, callback and blocker are in place before `CheckData` runs. Were it to answer
    // within the call, setting them afterwards would undo what `OnInitialized` had just cleared.
    watingData = true;
    onLoaded = std::move(onLoad);
    SetBlocker(true);
    Engine::Ref<WidgetCrossPromotion> self(this);
    // `useBlockerPanel` is copied into the callback because it cannot be read from a widget that
    // no longer exists.
    Korvo::PromotionControl::CheckData(url, [self, blocked = useBlockerPanel](bool success) {
        if (WidgetCrossPromotion* widget = self.Get()) {
            widget->OnInitialized(success);
        } else if (blocked) {
            // The widget went while the catalogue loaded: the input it blocked is let go now.
            if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
                navigation->ToggleBlockerPanel(false);
        }
    });
}

void WidgetCrossPromotion::OnInitialized(bool success) {
    SetBlocker(false);
    watingData = false;
    // After a failure this stays false, so the next `Init` asks for the catalogue again.
    fetchedData = success;
    // Moved out before it is called, with the flags already settled, so the callback may call
    // `Init` again without its new callback being wiped.
    std::function<void(bool)> callback = std::exchange(onLoaded, nullptr);
    if (callback)
        callback(success);
}

void WidgetCrossPromotion::Show(std::function<void(bool)> onShow, bool useLastData) {
    shown = true;
    if (type == MediaType::image)
        return;
    // A new pick clears both flags so that `PlayVideo` prepares the new entry's file instead of
    // resuming the previous clip. With `useLastData` they stay, and a paused video carries on.
    if (!useLastData) {
        watingMedia = false;
        mediaReady = false;
        entry = Korvo::PromotionControl::Get(false);
    }
    PlayVideo(std::move(onShow));
}

void WidgetCrossPromotion::PlayVideo(std::function<void(bool)> onShow) {
    // Holds `onShow` by reference, so it must not be called once the download branch has moved
    // `onShow` away.
    auto answer = [&onShow](bool result) {
        if (onShow)
            onShow(result);
    };
    if (!Korvo::PromotionControl::hasData() || !entry) {
        answer(false);
        return;
    }
    if (watingMedia)
        return;
    Engine::VideoPlayer* player = video.Get();
    if (mediaReady && player != nullptr) {
        Activate();
        if (!player->isPlaying())
            player->Play();
        answer(true);
        return;
    }
    const std::string path = VideoCachePath(entry->vidClip);
    if (!Korvo::PersistentAssetProvider::impl().IsExists(path)) {
        if (disposed)
            return;
        // Set before the task starts: if the download finished within the call, setting it
        // afterwards would leave the widget waiting for good.
        watingMedia = true;
        CrossPromotionDownload::Run(Engine::Ref<WidgetCrossPromotion>(this), entry->vidClip, path,
                                    lifetime.Token(), std::move(onShow))
            .Forget();
        return;
    }
    mediaReady = StartPlayer(path);
    answer(mediaReady);
}

void WidgetCrossPromotion::OnDownloaded(const std::vector<std::uint8_t>& bytes, const std::string& path,
                                        const std::function<void(bool)>& onShow) {
    if (bytes.empty()) {
        // The widget stays waiting until a `Show` that picks anew.
        if (onShow)
            onShow(false);
        return;
    }
    // Written whole or not at all: a cache file that exists is never fetched again, so a
    // half-written one would stand for good.
    Engine::CacheFile::WriteAtomically(
        path, std::span<const char>(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // Cleared before `onShow` runs, so a callback that shows the same entry again is not turned
    // away by `PlayVideo`.
    watingMedia = false;
    mediaReady = StartPlayer(path);
    if (onShow)
        onShow(mediaReady);
}

// The entity is switched on only after `Prepare` succeeds, and the texture is taken from the
// prepared player.
bool WidgetCrossPromotion::StartPlayer(const std::string& path) {
    Engine::VideoPlayer* player = video.Get();
    if (player == nullptr)
        return false;
    player->url = path;
    player->isLooping = true;
    if (!player->Prepare())
        return false;
    if (Engine::UITexture* picture = screen.Get())
        picture->SetTexture(player->texture());
    Activate();
    player->Play();
    return true;
}

// On a first start `mediaReady` is still false here. Without the flag, an `OnEnable` caused by
// `SetActive` would send `PlayVideo` back to the cache file to prepare the player again.
void WidgetCrossPromotion::Activate() {
    activating = true;
    entity().SetActive(true);
    activating = false;
}

// The entity stays active, and `entry` and `mediaReady` are kept, so `Show` with `useLastData` can
// resume.
void WidgetCrossPromotion::Hide() {
    shown = false;
    if (type != MediaType::video)
        return;
    Engine::VideoPlayer* player = video.Get();
    if (mediaReady && player != nullptr && player->isPlaying())
        player->Pause();
}

void WidgetCrossPromotion::OnEnable() {
    if (activating || !shown || type != MediaType::video)
        return;
    PlayVideo(nullptr);
}

void WidgetCrossPromotion::OnDestroy() {
    // Dropped so that a late catalogue answer reaching this widget calls nobody; `disposed` does
    // the same for a late download.
    onLoaded = nullptr;
    disposed = true;
    shown = false;
    if (Engine::VideoPlayer* player = video.Get(); player != nullptr && player->isPlaying())
        player->Pause();
}

void WidgetCrossPromotion::Click() {
    if (shown && mediaReady)
        OnClick_Open();
}

void WidgetCrossPromotion::OnClick_Open() {
    // Nothing is on show yet: there is no app to open.
    if (!entry || (type == MediaType::video && !mediaReady))
        return;
    AnalyticHelper::ReportCrossPromotion(location, entry->appBundleId);
    // The app id is reported when there is one, otherwise the link: the same preference that picks
    // what is opened below.
    Korvo::AnalyticControl::TrackPromotionClickDownload(entry->appId.empty() ? entry->appLink : entry->appId);
    if (!entry->appId.empty()) {
        Korvo::DeviceUtil::OpenMarket(entry->appId);
    } else if (IsOpenableLink(entry->appLink)) {
        Engine::UrlOpener::Open(entry->appLink);
    } else {
        Engine::Log::Warning("[WidgetCrossPromotion] OnClick_Open():: not a web or store link: " +
                             entry->appLink);
    }
}

// The switch-on in `Init` is paired with the switch-off in `OnInitialized`, or in the catalogue
// callback when the widget has gone.
void WidgetCrossPromotion::SetBlocker(bool on) const {
    if (!useBlockerPanel)
        return;
    if (Korvo::UINavigationController* navigation = Korvo::UINavigationController::instance())
        navigation->ToggleBlockerPanel(on);
}

}  // namespace Tallyplunk
