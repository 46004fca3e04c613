#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct KorvoVideoApi;

namespace Engine {

/// One video file decoded picture by picture into RGBA, through the video module.
///
/// The module (libav's containers, codecs and scaler) is a shared library of its own, loaded
/// the first time a video is opened, so that a game start that shows no video never loads
/// it. It is looked for where `SetModulePath` says, then under `TALLYPLUNK_VIDEO_MODULE`,
/// then where the build put it, then beside the program. Without it no video opens: a
/// warning is logged once and every video shows nothing. Main thread only.
class VideoDecoder {
public:
    /// Null, with the reason in `error` when given, for a file that is missing or holds no
    /// video that can be decoded, or when the module is missing.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string* error = nullptr);

    /// Made by `Open`; the key keeps the constructor its own.
    class Key {
        friend class VideoDecoder;
        Key() = default;
    };
    VideoDecoder(Key, const KorvoVideoApi& api, void* handle);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    /// Seconds; negative when the file does not say.
    double Duration() const;

    /// Decodes the next picture into `Pixels`; false at the end of the video or when the
    /// rest cannot be decoded.
    bool NextFrame();
    /// Back to the start; false when the file cannot seek.
    bool Rewind();
    /// The last picture: width × height RGBA pixels, rows from the top.
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    /// Its presentation time in seconds.
    double FrameTime() const { return frameTime; }

    /// Where to find the module (hosts and tests); empty to search as usual.
    static void SetModulePath(std::string path);
    /// Loads the module unless loaded; false when it cannot be.
    static bool LoadModule();
    /// Whether the module has been loaded, without loading it.
    static bool IsModuleLoaded();

private:
    const KorvoVideoApi& api;
    void* handle;
    int width = 0;
    int height = 0;
    double frameTime = 0.0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Engine
