#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Engine {

class Texture;
class VideoDecoder;

/// Plays a video file into a texture of its own, in real time (the time scale does not slow
/// it), one decoded picture shown per frame at most as their times come.
///
/// A file that is missing or holds no video shows nothing and harms nothing: `Prepare`
/// answers false, `texture` stays null and playing does nothing. The first `Prepare` loads
/// the video module (see `VideoDecoder`).
class VideoPlayer : public Component {
public:
    static void Describe(Fields<VideoPlayer>& fields) {
        fields.Add("url", &VideoPlayer::url);
        fields.Add("isLooping", &VideoPlayer::isLooping);
        fields.Add("playOnAwake", &VideoPlayer::playOnAwake);
    }

    /// The path of the video file.
    std::string url;
    bool isLooping = false;
    bool playOnAwake = false;
    /// Called when a video that does not loop has shown its last picture.
    std::function<void()> loopPointReached;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens `url` and shows its first picture; false (showing nothing) when it holds no video.
    bool Prepare();
    /// Plays from where it stands; prepares first when needed.
    void Play();
    void Pause();
    /// Stops and goes back to the start; the last picture stays shown.
    void Stop();

    bool isPrepared() const { return decoder != nullptr; }
    bool isPlaying() const { return playing; }
    /// Seconds into the video.
    double time() const { return clock; }
    /// Seconds; 0 when unknown or not prepared.
    double length() const;
    int width() const;
    int height() const;
    /// The picture shown; null while nothing is.
    Texture* texture() const { return picture.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ShowNext();

    std::unique_ptr<VideoDecoder> decoder;
    std::unique_ptr<Texture> picture;
    std::string prepared;
    bool attempted = false;
    bool playing = false;
    bool ended = false;
    double clock = 0.0;
    double shownTime = 0.0;
};

}  // namespace Engine
