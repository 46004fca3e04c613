#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/async/Routine.h"
#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Korvo {

enum class AnchorHorizontal { Left = 0, Center = 1, Right = 2 };
enum class AnchorVertical { Top = 0, Middle = 1, Bottom = 2 };

/// A part of an image, or a place on one, as fractions and anchors.
struct ScreenShotOption {
    static void Describe(Engine::Fields<ScreenShotOption>& fields) {
        fields.Add("width", &ScreenShotOption::width);
        fields.Add("height", &ScreenShotOption::height);
        fields.Add("anchorX", &ScreenShotOption::anchorX);
        fields.Add("offsetX", &ScreenShotOption::offsetX);
        fields.Add("anchorY", &ScreenShotOption::anchorY);
        fields.Add("offsetY", &ScreenShotOption::offsetY);
    }

    float width = 0.6f;
    float height = 0.4f;
    AnchorHorizontal anchorX = AnchorHorizontal::Center;
    float offsetX = 0.0f;
    AnchorVertical anchorY = AnchorVertical::Middle;
    float offsetY = 0.0f;
};

/// A rectangle of whole pixels, rows counted from the bottom as textures count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// Where the options of a screenshot fall on an image.
class ScreenShotOptionExtension {
public:
    /// The part of a w × h image that a crop keeps. Top keeps the lowest rows (rows count from
    /// the bottom); the offsets are fractions of the whole image, right and up.
    static PixelRect Crop(const ScreenShotOption& option, int w, int h);
    /// Where an overlay scaled to iw × ih goes on a bw × bh image; a positive offset moves it
    /// from its anchored edge towards the middle by that fraction of the free space.
    static PixelRect Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih);
};

/// Makes the small screenshots of problem reports: renders the frame into an image of a
/// fixed width, crops it and lays an overlay image over it.
///
/// A maker with cameras listed captures the real frame: the scene is drawn once more, off
/// screen, at the size asked for, every active camera by its depth as the screen shows it.
/// `capture`, when set, draws instead (tests, or a host with a picture of its own). Images
/// are plain RGBA pixels (rows from the top); the options count rows from the bottom.
class ScreenShotMaker : public Engine::Component {
public:
    static void Describe(Engine::Fields<ScreenShotMaker>& fields);

    /// Draws a width × height image of the frame.
    using Capture = std::function<Engine::Image(int width, int height)>;

    static inline Engine::Ref<ScreenShotMaker> instance;

    std::vector<Engine::Ref<Engine::Camera>> cameras;
    Capture capture;
    int size = 320;
    ScreenShotOption crop;
    std::optional<Engine::Image> overlay;
    ScreenShotOption merge;
    std::optional<Engine::Image> lastScreenShot;

    /// Whether a screenshot can be taken: a capture is set or a listed camera still lives.
    bool isEnabled() const;

    /// At the end of this frame: the cropped screenshot of the whole screen, kept in
    /// `lastScreenShot` and handed to `callback`.
    void TakeScreenShot(std::function<void(const Engine::Image&)> callback);
    void TakeScreenShot() { TakeScreenShot(nullptr); }

    /// At `size` wide and the screen's aspect (height rounded, halves to even), cropped by `crop`.
    Engine::Image TakeCroppedScreenShot(int width, int height);
    /// Captured at exactly width × height, cropped by `option` unless it keeps everything,
    /// then overlaid by `merge`.
    Engine::Image TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option);
    Engine::Image CaptureFrame(int width, int height);
    Engine::Image CropImage(const Engine::Image& source, const ScreenShotOption& option) const;
    void MergeOverlay(Engine::Image& source) const { MergeOverlay(source, merge); }
    void MergeOverlay(Engine::Image& source, const ScreenShotOption& option) const;
    /// Sampled bilinearly: pixel (j, i), rows from the bottom, is the sample at (j / width, i / height).
    static Engine::Image ResizeImage(const Engine::Image& source, int width, int height);
    /// Forgets the last screenshot.
    void Clear() { lastScreenShot.reset(); }

    void Awake() override { instance = this; }
    void OnDestroy() override { Clear(); }
    bool WantsUpdates() const override { return false; }

private:
    Engine::Routine CaptureAtEndOfFrame(std::function<void(const Engine::Image&)> callback);
};

}  // namespace Korvo

namespace Engine {
template <>
struct EnumNames<Korvo::AnchorHorizontal> {
    static const std::vector<std::pair<std::string_view, Korvo::AnchorHorizontal>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::AnchorHorizontal>> table = {
            {"Left", Korvo::AnchorHorizontal::Left},
            {"Center", Korvo::AnchorHorizontal::Center},
            {"Right", Korvo::AnchorHorizontal::Right}};
        return &table;
    }
};
template <>
struct EnumNames<Korvo::AnchorVertical> {
    static const std::vector<std::pair<std::string_view, Korvo::AnchorVertical>>* Table() {
        static const std::vector<std::pair<std::string_view, Korvo::AnchorVertical>> table = {
            {"Top", Korvo::AnchorVertical::Top},
            {"Middle", Korvo::AnchorVertical::Middle},
            {"Bottom", Korvo::AnchorVertical::Bottom}};
        return &table;
    }
};
}  // namespace Engine
