/*
 * Draws a placeholder banner and an ad card with backdrop, title, close control and countdown,
 * laid out from the output size. Draw stores that size first; the rectangle methods compute from
 * it, so a later hit test gets the same places as the drawing. Missing sprites become flat
 * rectangles, and a failure in the text code turns text off while the rest is still drawn.
 */
#include "platform/publisher/AdPlaceholderView.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/Log.h"
#include "platform/publisher/HalvorenPlugin.h"
#include "platform/render/DrawList.h"
#include "platform/render/scene/Graphics.h"
#include "platform/render/scene/Sprite.h"

namespace Engine {
namespace {

// The art's own proportions: the card is 600 × 340, the banner 1080 × 144.
constexpr float kCardAspect = 340.0f / 600.0f;
// An output 540 wide gets a strip 72 high.
constexpr float kBannerAspect = 144.0f / 1080.0f;

// Above every camera, the card above the banner.
SortKey KeyFor(int order) {
    // Camera and layer are the same for the whole view, so only the order tells its pieces apart.
    SortKey key;
    key.camera = INT32_MAX;
    key.layer = INT32_MAX;
    key.order = order;
    return key;
}

// The sequence is the stacking, from the bottom up: the dimming covers the banner but not the
// card, and the close control lies over the card.
enum Order { kBanner, kDim, kCard, kClose, kText };

std::function<AdPlaceholderView::Texts()>& TextSource() {
    static std::function<AdPlaceholderView::Texts()> source;
    return source;
}

}  // namespace

void AdPlaceholderView::SetTexts(std::function<Texts()> source) {
    TextSource() = std::move(source);
}

AdPlaceholderView::Texts AdPlaceholderView::CurrentTexts() {
    const std::function<Texts()>& source = TextSource();
    // Asked anew on each call; an empty source falls back to the defaults of Texts.
    return source ? source() : Texts{};
}

std::string AdPlaceholderView::Countdown(const std::string& pattern, int seconds) {
    static constexpr std::string_view kSlot = "{0}";
    const std::string number = std::to_string(seconds);
    std::string out;
    std::size_t from = 0;
    // For "Reward in {0} s" and 5 the slot is found at 10, the text before it and "5" are added,
    // and the search goes on from 13. The tail " s" follows after the loop, which also copies a
    // pattern without a slot whole.
    for (std::size_t at = pattern.find(kSlot); at != std::string::npos; at = pattern.find(kSlot, from)) {
        out.append(pattern, from, at - from);
        out += number;
        from = at + kSlot.size();
    }
    out.append(pattern, from, std::string::npos);
    return out;
}

RectF AdPlaceholderView::CardRect() const {
    // The tighter of two bounds wins: 86% of the width, or the width at which the card is 60% of
    // the height. At 540 × 960 these are 464.4 and about 1016, so the card is 464.4 × 263.2.
    const float cardWidth = std::min(width * 0.86f, height * 0.6f / kCardAspect);
    const float cardHeight = cardWidth * kCardAspect;
    return {(width - cardWidth) * 0.5f, (height - cardHeight) * 0.5f, cardWidth, cardHeight};
}

RectF AdPlaceholderView::CloseRect() const {
    const RectF card = CardRect();
    // Large enough for a finger on a small output, never larger than a corner of the card.
    const float size = std::max(card.w * 0.13f, std::min(48.0f, card.h * 0.4f));
    // The control sticks out of the card's top right corner by 30% of its size on both sides.
    return {card.Right() - size * 0.7f, card.y - size * 0.3f, size, size};
}

RectF AdPlaceholderView::BannerRect(BannerPosition position) const {
    const float stripHeight = width * kBannerAspect;
    // Any position other than TopCenter puts the strip at the bottom.
    const float y = position == BannerPosition::TopCenter ? 0.0f : height - stripHeight;
    return {0.0f, y, width, stripHeight};
}

void AdPlaceholderView::Draw(DrawList& list, int outputWidth, int outputHeight, const Frame& frame) {
    // Must come before the rectangle methods are called, or the frame would be laid out for the
    // previous size.
    width = static_cast<float>(outputWidth);
    height = static_cast<float>(outputHeight);
    if (frame.banner)
        DrawSprite(list, "Art/UI/banner_placeholder", BannerRect(frame.bannerPosition), kBanner,
                   Color::FromRgba(0x4c312eff));
    if (frame.card == CardKind::None)
        return;
    list.AddRect({0.0f, 0.0f, width, height}, Color{0.0f, 0.0f, 0.0f, 0.82f}, BlendMode::Alpha, KeyFor(kDim));
    const RectF card = CardRect();
    DrawSprite(list, "Art/UI/ad_card", card, kCard, Color::FromRgba(0xf6e3c4ff));
    DrawSprite(list, "Art/UI/btn_close", CloseRect(), kClose, Color::FromRgba(0xea5a4fff));
    const bool video = frame.card == CardKind::RewardedVideo;
    // The title box starts 32% of the card's height above it and is 20% high, which leaves a gap
    // of 12%.
    const RectF title{card.x, card.y - card.h * 0.32f, card.w, card.h * 0.2f};
    const Texts texts = CurrentTexts();
    DrawText(list, (video ? texts.sampleVideo : texts.sampleAd).c_str(), title, kText);
    const std::string countdown = Countdown(video ? texts.rewardIn : texts.closesIn, frame.secondsLeft);
    const RectF below{card.x, card.Bottom() + card.h * 0.08f, card.w, card.h * 0.2f};
    DrawText(list, countdown.c_str(), below, kText);
}

void AdPlaceholderView::DrawSprite(DrawList& list, const char* path, const RectF& rect, int order,
                                   const Color& fallback) {
    const Sprite* sprite = Graphics::LoadSprite(path);
    if (sprite == nullptr) {
        list.AddRect(rect, fallback, BlendMode::Alpha, KeyFor(order));
        return;
    }
    const AtlasSprite& raster = sprite->Raster(rect.h);
    list.AddQuad(raster.region.page, DrawMaterial{}, KeyFor(order),
                 Quad::Axis(rect, raster.region.uv, Rgba8{}));
}

void AdPlaceholderView::DrawText(DrawList& list, const char* text, const RectF& box, int order) {
    // Once text has failed, this view does not try again, which spares an exception and a warning
    // on each frame.
    if (textFailed)
        return;
    try {
        TextStyle style;
        style.font = Graphics::Fonts().Find("Quicksand-Bold");
        style.size = box.h * 0.6f;
        style.horizontal = HorizontalAlign::Centre;
        style.vertical = VerticalAlign::Middle;
        style.wrap = false;
        style.shrinkToFit = true;
        style.outlineWidth = 2.0f;
        style.outlineColour = Color::FromRgba(0x4a2d2aff);
        // The layout member is reused by the title and the countdown, so each is drawn before the
        // next call overwrites it. It is laid out from the box's own corner, and the translation
        // moves it into place.
        Graphics::Text().Layout(text, style, box.w, box.h, 1.0f, layout);
        layout.Draw(list, Affine2D::Translation(box.x, box.y), DrawMaterial{}, KeyFor(order));
    } catch (const std::exception& error) {
        // Without fonts the card still shows and still counts down; say so once.
        textFailed = true;
        Log::Warning(std::string("[Publisher] placeholder text not drawn: ") + error.what());
    }
}

}  // namespace Engine
