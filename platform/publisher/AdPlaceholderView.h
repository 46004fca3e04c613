#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/render/Geometry.h"
#include "platform/render/text/TextLayout.h"

namespace Engine {

class DrawList;
enum class BannerPosition;

/// Draws the ad plug-in's placeholders above every camera: the banner strip and the ad card
/// with its dimmed backdrop, close control and countdown. It keeps the last output size, so
/// that the plug-in hit-tests its close control where it was drawn.
class AdPlaceholderView {
public:
    enum class CardKind { None, Interstitial, RewardedVideo };

    /// What one frame shows.
    struct Frame {
        bool banner = false;
        BannerPosition bannerPosition{};
        CardKind card = CardKind::None;
        int secondsLeft = 0;
    };

    /// The card's words. The countdowns carry "{0}" where the seconds left go.
    struct Texts {
        std::string sampleVideo = "Sample video";
        std::string sampleAd = "Sample ad";
        std::string rewardIn = "Reward in {0} s";
        std::string closesIn = "Closes in {0} s";
    };

    /// Where the card takes its words from on every frame, so that they follow a change of
    /// language. The game sets it at start-up with its own localized texts; without one (or
    /// after an empty one) the card speaks English.
    static void SetTexts(std::function<Texts()> source);

    /// The words the card shows now.
    static Texts CurrentTexts();

    /// `pattern` with every "{0}" replaced by `seconds`.
    static std::string Countdown(const std::string& pattern, int seconds);

    void Draw(DrawList& list, int outputWidth, int outputHeight, const Frame& frame);

    /// Layout in output pixels for the last drawn size (540 × 960 before the first frame).
    RectF CardRect() const;
    RectF CloseRect() const;
    RectF BannerRect(BannerPosition position) const;

private:
    void DrawSprite(DrawList& list, const char* path, const RectF& rect, int order, const Color& fallback);
    void DrawText(DrawList& list, const char* text, const RectF& box, int order);

    float width = 540.0f;
    float height = 960.0f;
    TextLayout layout;
    bool textFailed = false;
};

}  // namespace Engine
