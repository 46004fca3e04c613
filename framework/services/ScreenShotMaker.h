#pragma once

#include <functional>
#include <optional>

#include "platform/async/Routine.h"
#include "platform/render/Image.h"
#include "platform/scene/Component.h"

namespace Korvo {

enum class AnchorHorizontal { Left = 0, Center = 1, Right = 2 };
enum class AnchorVertical { Top = 0, Middle = 1, Bottom = 2 };

/// A part of an image, or a place on one, as fractions and anchors.
struct ScreenShotOption {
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

/// Makes the small screenshots of problem reports: renders the cameras into an image of a
/// fixed width, crops it and lays an overlay image over it.
///
/// The cameras are rendered through `capture`, which the render layer sets up: it draws the
/// scene's cameras, in order, into an image of the size asked for. Images are plain RGBA
/// pixels (rows from the top); the options count rows from the bottom and are converted.
class ScreenShotMaker : public Engine::Component {
public:
    /// Renders the cameras, in order, into a width × height image.
    using Capture = std::function<Engine::Image(int width, int height)>;

    static inline Engine::Ref<ScreenShotMaker> instance;

    Capture capture;
    int size = 320;
    ScreenShotOption crop;
    std::optional<Engine::Image> overlay;
    ScreenShotOption merge;
    std::optional<Engine::Image> lastScreenShot;

    bool isEnabled() const { return static_cast<bool>(capture); }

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
