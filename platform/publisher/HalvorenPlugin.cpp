/*
 * Plays placeholder ads from one shared state: a queue of cards whose front is on screen, a banner
 * flag and the registered listeners. The show calls only change that state and make sure the
 * overlay and touch subscription exist. From then on the draw callback reads the state,
 * ClaimTouches turns taps into close requests, and Tick starts, times and ends the front card and
 * tells the listeners. Results that belong to no card, such as start-up, attribution and a missing
 * ad, go through PublisherDispatch instead. Callbacks may call back in here, so the code takes
 * what it needs out of the state before it calls them.
 */
#include "platform/publisher/HalvorenPlugin.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <deque>
#include <span>

#include "platform/device/Clock.h"
#include "platform/device/Crypto.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/publisher/AdPlaceholderView.h"
#include "platform/publisher/PublisherDispatch.h"
#include "platform/publisher/PublisherSettings.h"
#include "platform/publisher/StandInState.h"
#include "platform/render/scene/SceneRenderer.h"
#include "platform/scene/Time.h"

namespace Engine {
namespace {

constexpr std::size_t kEventRecord = 64;
constexpr std::string_view kPlayerIdKey = "_PUBLISHER_PLAYER_ID";

struct Card {
    HalvorenPlugin::CardKind kind = HalvorenPlugin::CardKind::None;
    std::string entry;
    float duration = 0.0f;
    float elapsed = 0.0f;
    // Set by the first Tick that finds the card at the front; until then taps on the close control
    // are ignored.
    bool started = false;
    // Written by ClaimTouches and acted on in Tick, so that the touch handler itself never removes
    // a card or calls a listener.
    bool closeRequested = false;
};

struct State {
    bool started = false;
    // Empty until the posted step of Start fills it; its presence also tells
    // SetAttributionListener to deliver straight away.
    std::optional<HalvorenPlugin::StringTable> attribution;
    HalvorenPlugin::AttributionHandler attributionListener;
    std::unique_ptr<IRewardedVideoListener> videoListener;
    std::unique_ptr<IInterstitialAdListener> interstitialListener;
    // Listeners replaced while one of their callbacks may still be running; dropped next frame.
    std::vector<std::unique_ptr<IRewardedVideoListener>> retiredVideo;
    std::vector<std::unique_ptr<IInterstitialAdListener>> retiredInterstitial;
    bool bannerShown = false;
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    // The front card is the one shown; those behind it wait, and their time does not run.
    std::deque<Card> cards;
    std::deque<HalvorenPlugin::LoggedEvent> events;
    AdPlaceholderView view;
    // The handle from AddOverlay; 0 means that none has been added yet.
    int overlay = 0;
    Subscription touches;
};

void Tick();

State& TheState() {
    // The renderer and the input layer forget their side of the overlay and the subscription
    // in the same world reset that drops this state.
    return StandInState<State>::Get(Tick);
}

const Card* ShownCardOf(const State& state) {
    return state.cards.empty() ? nullptr : &state.cards.front();
}

// While a card is up it claims each touch, wherever it lies. A tap closes the card only if it both
// began and ended on the close control, so a finger that slides onto it from elsewhere does
// nothing. With only the banner showing, the start position decides: a drag that began on the
// strip stays claimed after leaving it, and one that began in the game stays with the game when it
// crosses the strip.
void ClaimTouches() {
    State& state = TheState();
    const Card* card = ShownCardOf(state);
    for (const Touch& touch : Input::Touches()) {
        if (card != nullptr) {
            Input::ClaimTouch(touch.touchId);
            const RectF close = state.view.CloseRect();
            if (card->started && touch.phase == TouchPhase::Ended &&
                close.Contains(touch.position.x, touch.position.y) &&
                close.Contains(touch.startPosition.x, touch.startPosition.y))
                state.cards.front().closeRequested = true;
        } else if (state.bannerShown && state.view.BannerRect(state.bannerPosition)
                                            .Contains(touch.startPosition.x, touch.startPosition.y)) {
            Input::ClaimTouch(touch.touchId);
        }
    }
}

// The overlay and the touch subscription exist while there is something to show; the
// subscription is made again when a world reset has taken the input layer away.
void EnsureShown() {
    State& state = TheState();
    if (state.overlay == 0) {
        // Captures nothing and looks the state up on each draw, so the frame shows the card and
        // banner as they are at that moment.
        state.overlay = SceneRenderer::AddOverlay([](DrawList& list, int width, int height) {
            State& current = TheState();
            const Card* card = ShownCardOf(current);
            AdPlaceholderView::Frame frame;
            frame.banner = current.bannerShown;
            frame.bannerPosition = current.bannerPosition;
            if (card != nullptr) {
                frame.card = card->kind == HalvorenPlugin::CardKind::RewardedVideo
                                 ? AdPlaceholderView::CardKind::RewardedVideo
                                 : AdPlaceholderView::CardKind::Interstitial;
                frame.secondsLeft = HalvorenPlugin::CardSecondsLeft();
            }
            current.view.Draw(list, width, height, frame);
        });
    }
    if (!state.touches.IsConnected())
        state.touches = Input::OnOverlayTouchPhase().Connect(Delegate<void()>::From(&ClaimTouches));
}

void NotifyStarted(const Card& card) {
    State& state = TheState();
    const AdInfo& info = HalvorenPlugin::PlaceholderAdInfo();
    if (card.kind == HalvorenPlugin::CardKind::RewardedVideo) {
        if (state.videoListener)
            state.videoListener->onRewardedVideoStarted(card.entry, info);
    } else if (state.interstitialListener) {
        state.interstitialListener->onInterstitialShown(card.entry, info);
    }
}

void NotifyFinished(const Card& card, bool completed) {
    const AdInfo& info = HalvorenPlugin::PlaceholderAdInfo();
    if (card.kind == HalvorenPlugin::CardKind::RewardedVideo) {
        // Completion comes first, so that the game counts the video as watched.
        if (completed && TheState().videoListener)
            TheState().videoListener->onRewardedVideoCompleted(card.entry, info);
        // The listener is looked up again because the completed callback may have replaced it; the
        // closed report then goes to the new one.
        if (TheState().videoListener)
            TheState().videoListener->onRewardedVideoClosed(card.entry, info);
    } else if (TheState().interstitialListener) {
        TheState().interstitialListener->onInterstitialDismissed(card.entry, info);
    }
}

void Tick() {
    State& state = TheState();
    // Retired listeners are destroyed here, before this Tick makes any callback, so none of them
    // is still running a callback made by an earlier Tick.
    state.retiredVideo.clear();
    state.retiredInterstitial.clear();
    if (state.cards.empty())
        return;
    // A card's first Tick only announces it: no time is counted, and a back key pressed in that
    // frame is swallowed without closing it. The listener gets a copy, which stays valid whatever
    // the callback does to the queue.
    if (!state.cards.front().started) {
        state.cards.front().started = true;
        Input::ConsumeKey(Key::Back);
        NotifyStarted(Card(state.cards.front()));
        return;
    }
    Card& card = state.cards.front();
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
    card.elapsed += Time::unscaledDeltaTime();
    const auto& settings = PublisherSettings::Current();
    const bool closedByPlayer = card.closeRequested || Input::GetKeyDown(Key::Back);
    // The card is over the game: its back key never reaches the game underneath.
    Input::ConsumeKey(Key::Back);
    const bool closedBySettings = settings.ads == PublisherSettings::AdOutcome::EarlyClose &&
                                  card.elapsed >= settings.earlyCloseSeconds;
    const bool ranOut = card.elapsed >= card.duration;
    if (!closedByPlayer && !closedBySettings && !ranOut)
        return;
    // Off the screen before anyone hears of it: a callback may show the next ad.
    const Card finished = std::move(card);
    state.cards.pop_front();
    // Closing wins a tie: a 5 second video at 5.01 seconds with a close request in the same frame
    // reports closed only, and so earns no completion.
    NotifyFinished(finished, ranOut && !closedByPlayer && !closedBySettings);
}

bool HasFill() {
    // EarlyClose counts as filled, since its card is shown and then ended by Tick.
    return PublisherSettings::Current().ads != PublisherSettings::AdOutcome::NoFill;
}

// The duration is fixed here, so a later change of the settings leaves cards already queued as
// they are.
void QueueCard(HalvorenPlugin::CardKind kind, std::string_view entry, float duration) {
    Card card;
    card.kind = kind;
    card.entry = std::string(entry);
    card.duration = duration;
    TheState().cards.push_back(std::move(card));
    EnsureShown();
}

}  // namespace

void HalvorenPlugin::SetAttributionListener(AttributionHandler listener) {
    State& state = TheState();
    state.attributionListener = std::move(listener);
    if (state.attribution) {
        // The state is read again when the posted step runs: a world reset may have dropped the
        // data by then, and a listener set in between is the one called.
        PublisherDispatch::Post([] {
            State& now = TheState();
            if (now.attribution)
                AttributionHandler(now.attributionListener)(*now.attribution);
        });
    }
}

void HalvorenPlugin::Start(const StartHandler& onSuccess, const StartHandler& onFailure) {
    (void)onFailure;  // the stand-in always starts
    TheState().started = true;
    PublisherDispatch::Post([onSuccess] { onSuccess("started"); });
    if (TheState().attribution)
        return;
    // An install without a campaign behind it is organic; the data comes a frame after start-up.
    PublisherDispatch::Post(
        [] {
            State& state = TheState();
            state.attribution = StringTable{{"install_status", "Organic"}};
            // Calls a copy of the handler, so that a callback which sets another listener does not
            // destroy the one that is running. The data is stored first, so that new listener
            // finds it and gets its own delivery.
            AttributionHandler(state.attributionListener)(*state.attribution);
        },
        2);
}

bool HalvorenPlugin::IsStarted() {
    return TheState().started;
}

void HalvorenPlugin::SetRewardedVideoListener(std::unique_ptr<IRewardedVideoListener> listener) {
    State& state = TheState();
    // Retired rather than destroyed, since this may be called from inside one of the old
    // listener's own callbacks. Passing null leaves no listener.
    if (state.videoListener)
        state.retiredVideo.push_back(std::move(state.videoListener));
    state.videoListener = std::move(listener);
}

void HalvorenPlugin::SetInterstitialListener(std::unique_ptr<IInterstitialAdListener> listener) {
    State& state = TheState();
    if (state.interstitialListener)
        state.retiredInterstitial.push_back(std::move(state.interstitialListener));
    state.interstitialListener = std::move(listener);
}

IRewardedVideoListener* HalvorenPlugin::RewardedVideoListener() {
    return TheState().videoListener.get();
}

IInterstitialAdListener* HalvorenPlugin::InterstitialListener() {
    return TheState().interstitialListener.get();
}

std::string HalvorenPlugin::PlayerId() {
    std::string id = Preferences::GetString(kPlayerIdKey);
    if (!id.empty())
        return id;
    // Made from the moment of first use, so that a headless run on its virtual clock gets the
    // same id every time while real installations differ.
    char moment[64] = "player|";
    // The number is written right after the 7 characters of "player|". to_chars adds no
    // terminator, so the text's length comes from the end pointer.
    const auto end = std::to_chars(moment + 7, moment + sizeof moment, Clock::NowUnixSecondsPrecise()).ptr;
    const std::string_view text(moment, static_cast<std::size_t>(end - moment));
    const auto digest =
        Crypto::Md5(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    static constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < 8; ++i) {
        // High half first: a byte 0x3F becomes "3f", and the first 8 of the digest's 16 bytes give
        // 16 digits.
        id.push_back(digits[digest[i] >> 4]);
        id.push_back(digits[digest[i] & 0x0F]);
    }
    Preferences::SetString(kPlayerIdKey, id);
    return id;
}

void HalvorenPlugin::ShowBanner(BannerPosition position) {
    State& state = TheState();
    state.bannerShown = true;
    state.bannerPosition = position;
    EnsureShown();
}

void HalvorenPlugin::DismissBanner() {
    TheState().bannerShown = false;
}

bool HalvorenPlugin::IsBannerShown() {
    return TheState().bannerShown;
}

bool HalvorenPlugin::HasInterstitial(std::string_view /*entry*/) {
    return HasFill();
}

bool HalvorenPlugin::HasRewardedVideo(std::string_view /*entry*/) {
    return HasFill();
}

void HalvorenPlugin::ShowInterstitial(std::string_view entry) {
    if (!HasFill())
        return;
    QueueCard(CardKind::Interstitial, entry, PublisherSettings::Current().interstitialSeconds);
}

void HalvorenPlugin::ShowRewardedVideo(std::string_view entry) {
    if (!HasFill()) {
        // Owns a copy of the entry, because the caller's string_view may be gone when the posted
        // step runs.
        PublisherDispatch::Post([gameEntry = std::string(entry)] {
            if (auto* listener = TheState().videoListener.get())
                listener->onRewardedVideoPlaybackError(gameEntry, 1, "no ad loaded");
        });
        return;
    }
    QueueCard(CardKind::RewardedVideo, entry, PublisherSettings::Current().videoSeconds);
}

void HalvorenPlugin::LogCustomEvent(std::string_view name, const StringTable& parameters) {
    auto& events = TheState().events;
    // Added first and trimmed after: the 65th event pushes out the oldest.
    events.push_back(LoggedEvent{std::string(name), parameters});
    if (events.size() > kEventRecord)
        events.pop_front();
}

std::vector<HalvorenPlugin::LoggedEvent> HalvorenPlugin::RecentEvents() {
    const auto& events = TheState().events;
    return {events.begin(), events.end()};
}

HalvorenPlugin::CardKind HalvorenPlugin::ShownCard() {
    const Card* card = ShownCardOf(TheState());
    return card == nullptr ? CardKind::None : card->kind;
}

int HalvorenPlugin::CardSecondsLeft() {
    const Card* card = ShownCardOf(TheState());
    if (card == nullptr)
        return 0;
    // Rounding up keeps 1 on the countdown until the end: 30 seconds with 29.2 elapsed leaves 0.8
    // and shows 1.
    const float left = card->duration - card->elapsed;
    return left <= 0.0f ? 0 : static_cast<int>(std::ceil(left));
}

std::optional<RectF> HalvorenPlugin::CloseControlRect() {
    if (ShownCardOf(TheState()) == nullptr)
        return std::nullopt;
    return TheState().view.CloseRect();
}

std::optional<RectF> HalvorenPlugin::BannerRect() {
    const State& state = TheState();
    if (!state.bannerShown)
        return std::nullopt;
    return state.view.BannerRect(state.bannerPosition);
}

const AdInfo& HalvorenPlugin::PlaceholderAdInfo() {
    // One static object, so the reference handed to listeners stays valid after the callback
    // returns.
    static const AdInfo info{"placeholder", "local-placeholder", "local"};
    return info;
}

}  // namespace Engine
