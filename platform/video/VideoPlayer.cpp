/*
 * Shows a video file in a texture, paced by a real-time clock. Prepare opens the decoder, makes
 * the texture and shows the first picture; Update then advances the clock and pulls pictures
 * through ShowNext as they come due. The decoder and the texture are made and dropped together, so
 * a non-null decoder means there is a texture to paste into.
 */
#include "platform/video/VideoPlayer.h"

#include <SDL.h>

#include "platform/device/Log.h"
#include "platform/render/Texture.h"
#include "platform/scene/Time.h"
#include "platform/video/VideoDecoder.h"

namespace Engine {

ENGINE_COMPONENT(VideoPlayer);

namespace {

// A frame that came late shows the newest picture due, decoding at most this many to catch up.
constexpr int catchUpPictures = 4;

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Prepare() {
    // An unchanged url is tried once: a failed attempt is remembered too, so repeated Play calls
    // do not reopen a bad file.
    if (prepared == url && attempted)
        return decoder != nullptr;
    attempted = true;
    decoder.reset();
    picture.reset();
    playing = false;
    ended = false;
    clock = 0.0;
    prepared = url;
    std::string reason;
    decoder = VideoDecoder::Open(url, &reason);
    if (decoder == nullptr) {
        Log::Info("no video in " + url + ": " + reason);
        return false;
    }
    picture = std::make_unique<Texture>(decoder->Width(), decoder->Height(), url);
    if (!ShowNext()) {
        decoder.reset();
        picture.reset();
        return false;
    }
    return true;
}

void VideoPlayer::Play() {
    if (!Prepare())
        return;
    // Stop clears playing, so it has to run before the flag is set.
    if (ended)
        Stop();
    playing = true;
}

void VideoPlayer::Pause() {
    playing = false;
}

void VideoPlayer::Stop() {
    playing = false;
    ended = false;
    clock = 0.0;
    if (decoder != nullptr && decoder->Rewind())
        ShowNext();
}

double VideoPlayer::length() const {
    double seconds = decoder != nullptr ? decoder->Duration() : 0.0;
    return seconds > 0.0 ? seconds : 0.0;
}

int VideoPlayer::width() const {
    return decoder != nullptr ? decoder->Width() : 0;
}

int VideoPlayer::height() const {
    return decoder != nullptr ? decoder->Height() : 0;
}

void VideoPlayer::Start() {
    if (playOnAwake)
        Play();
}

void VideoPlayer::Update() {
    if (!playing || decoder == nullptr)
        return;
    clock += Time::unscaledDeltaTime();
    // The clock is not pulled back when the limit is reached, so the remaining delay carries over
    // to the next frames.
    for (int i = 0; i < catchUpPictures && shownTime <= clock; ++i) {
        if (ShowNext())
            continue;
        if (isLooping && decoder->Rewind()) {
            clock = 0.0;
            ShowNext();
            return;
        }
        playing = false;
        ended = true;
        // A copy runs, with the flags already settled, so the callback may replace
        // loopPointReached or call Play to start again.
        auto callback = loopPointReached;
        if (callback)
            callback();
        return;
    }
}

bool VideoPlayer::ShowNext() {
    if (!decoder->NextFrame())
        return false;
    shownTime = decoder->FrameTime();
    // The surface borrows the decoder's pixels; freeing it leaves them alone.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(decoder->Pixels().data()), decoder->Width(), decoder->Height(), 32,
        decoder->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (frame == nullptr)
        return false;
    SDL_SetSurfaceBlendMode(frame, SDL_BLENDMODE_NONE);
    picture->Paste(frame, 0, 0);
    SDL_FreeSurface(frame);
    return true;
}

void VideoPlayer::OnDestroy() {
    playing = false;
    decoder.reset();
    picture.reset();
}

}  // namespace Engine
