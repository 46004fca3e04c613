/*
 * Captures the frame at a requested size, crops it and blends an overlay onto it, all on the CPU
 * over RGBA bytes. TakeScreenShot waits for the end of the frame, works out the target size from
 * the screen's aspect, then runs CaptureFrame, CropImage and MergeOverlay in that order.
 * ScreenShotOptionExtension turns fractions and anchors into whole-pixel rectangles for the last
 * two steps. Pixel access goes through At, which lets the geometry count rows from the bottom
 * while the bytes are stored from the top.
 */
#include "framework/services/ScreenShotMaker.h"

#include <algorithm>
#include <cmath>

#include "framework/foundation/RoutineUtil.h"
#include "platform/async/Scheduler.h"
#include "platform/device/Log.h"
#include "platform/host/Screen.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/scene/Camera.h"
#include "platform/render/scene/SceneRenderer.h"

namespace Korvo {

ENGINE_COMPONENT(ScreenShotMaker);

namespace {

// Rounds towards minus infinity, where a bare cast would turn -0.5 into 0; ResizeImage needs -1
// there to keep its blend fractions between 0 and 1.
int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

/// The offset of the pixel (column, row from the bottom) in an image's RGBA bytes.
std::size_t At(const Engine::Image& image, int column, int rowFromBottom) {
    // In an image 10 rows high, row 0 from the bottom is stored row 9.
    const int row = image.height - 1 - rowFromBottom;
    return (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.width) +
            static_cast<std::size_t>(column)) *
           4;
}

// Negative sizes become 0 before the multiplication, so they give an image without bytes and not a
// huge allocation. All pixels start as transparent black.
Engine::Image Blank(int width, int height) {
    Engine::Image image;
    image.width = std::max(0, width);
    image.height = std::max(0, height);
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    return image;
}

// Clamping comes first so that the cast stays within a byte. With the default rounding mode halves
// go to even: 0.5 gives 127.5 and is stored as 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The frame drawn again by a software renderer of its own at the size asked for: the screen's
// device keeps its frame, and the picture does not depend on how large the window is. The
// cameras' output size goes back afterwards, as touches of the next frame are mapped by it.
Engine::Image DrawFrameOffScreen(int width, int height) {
    const glm::ivec2 output = Engine::Camera::OutputSize();
    Engine::Image image;
    try {
        std::unique_ptr<Engine::RenderDevice> device = Engine::RenderDevice::CreateHeadless(width, height);
        image = Engine::SceneRenderer::CaptureFrame(*device);
    } catch (const std::exception& failure) {
        Engine::Log::Warning(std::string("[KORVO::ScreenShotMaker] CaptureFrame:: ") + failure.what());
        // The blank image has the size asked for, so the caller continues as after a normal
        // capture. The device is gone once the try block is left, and the output size is restored
        // after that on both paths.
        image = Blank(width, height);
    }
    Engine::Camera::SetOutputSize(output.x, output.y);
    return image;
}

}  // namespace

// The size is rounded down and capped at the image, then the anchor sets the start and the offset
// shifts it. The default option on 320 × 180 gives 192 × 72 at x = (320 - 192) / 2 = 64 and y =
// (180 - 72) / 2 = 54.
PixelRect ScreenShotOptionExtension::Crop(const ScreenShotOption& option, int w, int h) {
    const int cw = std::min(w, Floor(option.width * static_cast<float>(w)));
    const int ch = std::min(h, Floor(option.height * static_cast<float>(h)));
    float x = 0.0f;
    switch (option.anchorX) {
        case AnchorHorizontal::Left:
            x = 0.0f;
            break;
        case AnchorHorizontal::Center:
            x = static_cast<float>(Floor(static_cast<float>(w - cw) * 0.5f));
            break;
        case AnchorHorizontal::Right:
            x = static_cast<float>(w - cw);
            break;
    }
    float y = 0.0f;
    switch (option.anchorY) {
        case AnchorVertical::Top:
            y = 0.0f;
            break;
        case AnchorVertical::Middle:
            y = static_cast<float>(Floor(static_cast<float>(h - ch) * 0.5f));
            break;
        case AnchorVertical::Bottom:
            y = static_cast<float>(h - ch);
            break;
    }
    // Clamping keeps the rectangle inside the image. With w = 320, cw = 192 and a centred x of 64,
    // an offsetX of 0.5 asks for 64 + 160 = 224 and ends at 128.
    const int cx = std::clamp(Floor(x + option.offsetX * static_cast<float>(w)), 0, std::max(0, w - cw));
    const int cy = std::clamp(Floor(y + option.offsetY * static_cast<float>(h)), 0, std::max(0, h - ch));
    return {cx, cy, cw, ch};
}

PixelRect ScreenShotOptionExtension::Place(const ScreenShotOption& option, int bw, int bh, int iw, int ih) {
    const int pw = std::min(bw, Floor(option.width * static_cast<float>(iw)));
    const int ph = std::min(bh, Floor(option.height * static_cast<float>(ih)));
    const int freeX = bw - pw;
    const int freeY = bh - ph;
    // The step is how far an offset of 1 moves the overlay. With freeX = 128, Right and an offset
    // of 0.25 give 128 - 32 = 96; Center starts at 64 and steps by 64, so offsets of -1 and 1
    // reach the two edges.
    int x = 0, stepX = 0;
    switch (option.anchorX) {
        case AnchorHorizontal::Left:
            x = 0, stepX = freeX;
            break;
        case AnchorHorizontal::Center:
            x = stepX = Floor(static_cast<float>(freeX) * 0.5f);
            break;
        case AnchorHorizontal::Right:
            x = freeX, stepX = -freeX;
            break;
    }
    int y = 0, stepY = 0;
    // Bottom is y 0 here, whereas in Crop Top is y 0, so the two switches cannot share code as
    // they stand.
    switch (option.anchorY) {
        case AnchorVertical::Bottom:
            y = 0, stepY = freeY;
            break;
        case AnchorVertical::Middle:
            y = stepY = Floor(static_cast<float>(freeY) * 0.5f);
            break;
        case AnchorVertical::Top:
            y = freeY, stepY = -freeY;
            break;
    }
    x = std::clamp(Floor(static_cast<float>(x) + option.offsetX * static_cast<float>(stepX)), 0,
                   std::max(0, freeX));
    y = std::clamp(Floor(static_cast<float>(y) + option.offsetY * static_cast<float>(stepY)), 0,
                   std::max(0, freeY));
    return {x, y, pw, ph};
}

void ScreenShotMaker::TakeScreenShot(std::function<void(const Engine::Image&)> callback) {
    Engine::Scheduler::Start(CaptureAtEndOfFrame(std::move(callback)), this);
}

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference parameter could dangle after the wait.
Engine::Routine ScreenShotMaker::CaptureAtEndOfFrame(std::function<void(const Engine::Image&)> callback) {
    co_await RoutineUtil::waitForEndOfFrame;
    lastScreenShot = TakeCroppedScreenShot(Engine::Screen::width(), Engine::Screen::height());
    // The handler gets a reference to the kept image, so one that needs the pixels after Clear or
    // the next screenshot must copy them.
    if (callback)
        callback(*lastScreenShot);
}

Engine::Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height) {
    // Only the proportion of the arguments matters: 1920 × 1080 with a `size` of 320 gives 0.5625
    // * 320 = 180 rows. The lower bound of 1 avoids dividing by a zero width.
    const float ratio = static_cast<float>(height) / static_cast<float>(std::max(1, width));
    const int scaledHeight = static_cast<int>(std::nearbyint(ratio * static_cast<float>(size)));
    return TakeCroppedScreenShot(size, scaledHeight, crop);
}

Engine::Image ScreenShotMaker::TakeCroppedScreenShot(int width, int height, const ScreenShotOption& option) {
    Engine::Image image = CaptureFrame(width, height);
    // The anchors need no test, since at full size and without offsets each of them yields the
    // whole image. Cropping comes before the overlay, so `merge` is measured on the cropped
    // picture.
    if (option.width != 1.0f || option.height != 1.0f || option.offsetX != 0.0f || option.offsetY != 0.0f)
        image = CropImage(image, option);
    if (overlay)
        MergeOverlay(image, merge);
    return image;
}

void ScreenShotMaker::Describe(Engine::Fields<ScreenShotMaker>& fields) {
    fields.Add("cameras", &ScreenShotMaker::cameras);
    fields.Add("size", &ScreenShotMaker::size);
    fields.Add("crop", &ScreenShotMaker::crop);
    fields.Add("merge", &ScreenShotMaker::merge);
}

bool ScreenShotMaker::isEnabled() const {
    if (capture)
        return true;
    // The list only switches capturing on; DrawFrameOffScreen is not given these cameras.
    for (const Engine::Ref<Engine::Camera>& camera : cameras) {
        if (camera)
            return true;
    }
    return false;
}

Engine::Image ScreenShotMaker::CaptureFrame(int width, int height) {
    if (!isEnabled() || width <= 0 || height <= 0)
        return Blank(width, height);
    Engine::Image image;
    if (capture) {
        image = capture(width, height);
    } else {
        image = DrawFrameOffScreen(width, height);
    }
    // A `capture` function may return another size, and an empty image becomes a blank one here.
    // The test also spares images that already fit, because the half-step sampling of ResizeImage
    // mixes neighbouring pixels even at an unchanged size.
    if (image.width != width || image.height != height)
        image = ResizeImage(image, width, height);
    return image;
}

Engine::Image ScreenShotMaker::CropImage(const Engine::Image& source, const ScreenShotOption& option) const {
    // Crop keeps the area within the source, so the copy below needs no bounds checks of its own.
    const PixelRect area = ScreenShotOptionExtension::Crop(option, source.width, source.height);
    Engine::Image cropped = Blank(area.width, area.height);
    for (int row = 0; row < area.height; ++row) {
        for (int column = 0; column < area.width; ++column) {
            const std::size_t from = At(source, area.x + column, area.y + row);
            std::copy_n(source.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        cropped.rgba.begin() + static_cast<std::ptrdiff_t>(At(cropped, column, row)));
        }
    }
    return cropped;
}

void ScreenShotMaker::MergeOverlay(Engine::Image& source, const ScreenShotOption& option) const {
    if (!overlay || overlay->width <= 0 || overlay->height <= 0 || source.width <= 0 || source.height <= 0)
        return;
    const int iw = source.width;
    // The overlay is first taken at the full width of the source with its own aspect: 200 × 50 on
    // a source 192 wide counts as 192 × 48. The option's fractions then apply to that size, so the
    // default 0.6 × 0.4 makes it 115 × 19.
    const int ih = Floor(static_cast<float>(overlay->height) / static_cast<float>(overlay->width) *
                         static_cast<float>(source.width));
    const PixelRect place = ScreenShotOptionExtension::Place(option, source.width, source.height, iw, ih);
    if (place.width <= 0 || place.height <= 0)
        return;
    const Engine::Image scaled = ResizeImage(*overlay, place.width, place.height);
    const int x0 = std::clamp(place.x, 0, source.width - place.width);
    const int y0 = std::clamp(place.y, 0, source.height - place.height);
    for (int row = y0; row < std::min(source.height, y0 + place.height); ++row) {
        for (int column = x0; column < std::min(source.width, x0 + place.width); ++column) {
            const std::size_t to = At(source, column, row);
            const std::size_t from = At(scaled, column - x0, row - y0);
            const float alpha = std::clamp(static_cast<float>(scaled.rgba[from + 3]) / 255.0f, 0.0f, 1.0f);
            // A plain mix by the overlay's alpha, which the alpha channel goes through as well:
            // 200 over 100 at alpha 128 gives 100 + 100 * 0.502, stored as 150.
            for (int channel = 0; channel < 4; ++channel) {
                const float below = static_cast<float>(source.rgba[to + channel]) / 255.0f;
                const float above = static_cast<float>(scaled.rgba[from + channel]) / 255.0f;
                source.rgba[to + channel] = ToByte(below + (above - below) * alpha);
            }
        }
    }
}

Engine::Image ScreenShotMaker::ResizeImage(const Engine::Image& source, int width, int height) {
    Engine::Image resized = Blank(width, height);
    if (source.width <= 0 || source.height <= 0)
        return resized;
    // Coordinates outside the image read the nearest edge pixel, which the sampling below relies
    // on at the borders.
    auto texel = [&source](int column, int row, int channel) {
        column = std::clamp(column, 0, source.width - 1);
        row = std::clamp(row, 0, source.height - 1);
        return static_cast<float>(source.rgba[At(source, column, row) + static_cast<std::size_t>(channel)]) /
               255.0f;
    };
    for (int i = 0; i < resized.height; ++i) {
        for (int j = 0; j < resized.width; ++j) {
            // Texel centres sit at half steps, as a bilinear sample of a clamped texture reads them.
            const float x =
                static_cast<float>(j) / static_cast<float>(width) * static_cast<float>(source.width) - 0.5f;
            const float y =
                static_cast<float>(i) / static_cast<float>(height) * static_cast<float>(source.height) - 0.5f;
            // Shrinking a width of 4 to 2, column 0 has x = -0.5, so left is -1 and both
            // neighbours clamp to texel 0; column 1 has x = 1.5 and mixes texels 1 and 2 equally.
            const int left = Floor(x), bottom = Floor(y);
            const float fx = x - static_cast<float>(left), fy = y - static_cast<float>(bottom);
            const std::size_t to = At(resized, j, i);
            for (int channel = 0; channel < 4; ++channel) {
                const float low = texel(left, bottom, channel) +
                                  (texel(left + 1, bottom, channel) - texel(left, bottom, channel)) * fx;
                const float high =
                    texel(left, bottom + 1, channel) +
                    (texel(left + 1, bottom + 1, channel) - texel(left, bottom + 1, channel)) * fx;
                resized.rgba[to + static_cast<std::size_t>(channel)] = ToByte(low + (high - low) * fy);
            }
        }
    }
    return resized;
}

}  // namespace Korvo
