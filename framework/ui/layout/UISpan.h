#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/async/Routine.h"
#include "platform/scene/Component.h"

namespace Korvo {

/// A banner-aware vertical offset of a widget group: a bar at the top moves down, a bar at
/// the bottom moves up, by an extra span, by more on screens over twice as tall as wide,
/// and by the banner's height when the banner sits on its edge and may be shown.
class UISpan : public Engine::Component {
public:
    /// Two lengths in UI units.
    struct SpanSize {
        float top = 0.0f;
        float bottom = 0.0f;
    };
    enum class SpanType : std::int32_t { top = 0, bottom = 1 };
    using HasBannerDelegate = std::function<bool()>;

    static constexpr SpanSize DEVICE_NOTCHED{72.0f, 100.0f};
    static constexpr SpanSize DEVICE_TABLET{20.0f, 20.0f};
    static constexpr SpanSize DEVICE_TALL{0.0f, 70.0f};
    static constexpr SpanSize AD_BANNER{144.0f, 144.0f};
    /// Whether a banner may be shown; answers true until the game's start-up replaces it.
    static HasBannerDelegate hasBanner;

    static void Describe(Engine::Fields<UISpan>& fields) {
        fields.Add("type", &UISpan::type);
        fields.Add("isBannerLocation", &UISpan::isBannerLocation);
        fields.Add("extraSpan", &UISpan::extraSpan);
        fields.Add("iosWideExtraSpan", &UISpan::iosWideExtraSpan);
        fields.Add("aosWideExtraSpan", &UISpan::aosWideExtraSpan);
        fields.Method("Apply", static_cast<void (UISpan::*)()>(&UISpan::Apply));
    }

    SpanType type = SpanType::top;
    /// The edge where the banner sits.
    bool isBannerLocation = false;
    /// Always added.
    float extraSpan = 0.0f;
    /// Read by nothing on this platform.
    float iosWideExtraSpan = 0.0f;
    /// Added on tall screens.
    float aosWideExtraSpan = 0.0f;
    /// The local y the span starts from; taken once, the first time it is needed.
    float originY = std::numeric_limits<float>::quiet_NaN();
    /// The offset computed last.
    float offsetY = 0.0f;
    /// The banner flag applied last.
    bool enabledBanner = false;

    /// Applies the banner flag that the banner query gives, once the purchase facade is
    /// ready (waiting frame by frame until then); only a banner location asks the query.
    void Apply();
    /// Stores the flag, recomputes the offset and moves the span to (0, originY -/+ offset, 0).
    void Apply(bool enabledBanner);
    /// The offset without the banner: the extra span, plus the tall-screen span.
    virtual void CalcOffset();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdates() const override { return false; }

private:
    static Engine::Routine WaitForPurchases(Engine::Ref<UISpan> self);
    bool ApplyWhenReady();
    void RecordOrigin();
    Engine::RoutineHandle waiting;
};

}  // namespace Korvo

template <>
struct Engine::EnumNames<Korvo::UISpan::SpanType> {
    static const std::vector<std::pair<std::string_view, Korvo::UISpan::SpanType>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::UISpan::SpanType>> table = {
            {"top", Korvo::UISpan::SpanType::top}, {"bottom", Korvo::UISpan::SpanType::bottom}};
        return &table;
    }
};
