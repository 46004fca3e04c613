// The video decoding module: MP4 (and the other containers and codecs of libavformat and
// libavcodec, H.264 among them) decoded picture by picture and converted to RGBA. Built as
// its own shared library and loaded by the platform on first use. Its sources end in ".cc"
// so that the platform layer's own build does not take them in.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/video/VideoModuleApi.h"

namespace {

// Pictures larger than this are refused rather than allocated: a file may come from anywhere.
constexpr int maximumSide = 4096;

struct Video {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int width = 0;
    int height = 0;
    bool draining = false;
    double lastSeconds = 0.0;

    ~Video() {
        sws_freeContext(scaler);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }
};

void Fail(char* error, std::size_t size, const char* text) {
    if (error != nullptr && size > 0)
        std::snprintf(error, size, "%s", text);
}

void* Open(const char* path, char* error, std::size_t errorSize) {
    // Files that are no video, or damaged ones, are expected: they are reported through the
    // result, not written to the console.
    av_log_set_level(AV_LOG_QUIET);
    auto video = std::make_unique<Video>();
    if (avformat_open_input(&video->format, path, nullptr, nullptr) < 0) {
        Fail(error, errorSize, "not a media file");
        return nullptr;
    }
    if (avformat_find_stream_info(video->format, nullptr) < 0) {
        Fail(error, errorSize, "no stream information");
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    video->stream = av_find_best_stream(video->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (video->stream < 0 || decoder == nullptr) {
        Fail(error, errorSize, "no video stream that can be decoded");
        return nullptr;
    }
    AVCodecParameters* parameters = video->format->streams[video->stream]->codecpar;
    if (parameters->width <= 0 || parameters->height <= 0 || parameters->width > maximumSide ||
        parameters->height > maximumSide) {
        Fail(error, errorSize, "the picture size is out of range");
        return nullptr;
    }
    video->codec = avcodec_alloc_context3(decoder);
    if (video->codec == nullptr || avcodec_parameters_to_context(video->codec, parameters) < 0 ||
        avcodec_open2(video->codec, decoder, nullptr) < 0) {
        Fail(error, errorSize, "the decoder does not open");
        return nullptr;
    }
    video->width = parameters->width;
    video->height = parameters->height;
    video->packet = av_packet_alloc();
    video->frame = av_frame_alloc();
    if (video->packet == nullptr || video->frame == nullptr) {
        Fail(error, errorSize, "out of memory");
        return nullptr;
    }
    return video.release();
}

void Close(void* handle) {
    std::unique_ptr<Video> owned(static_cast<Video*>(handle));
}

int Width(void* handle) {
    return static_cast<Video*>(handle)->width;
}

int Height(void* handle) {
    return static_cast<Video*>(handle)->height;
}

double Duration(void* handle) {
    auto* video = static_cast<Video*>(handle);
    if (video->format->duration == AV_NOPTS_VALUE)
        return -1.0;
    return static_cast<double>(video->format->duration) / AV_TIME_BASE;
}

int Convert(Video& video, std::uint8_t* rgba, double* seconds) {
    AVFrame* frame = video.frame;
    // A stream may change its picture size midway; such pictures are scaled to the first size.
    video.scaler = sws_getCachedContext(video.scaler, frame->width, frame->height,
                                        static_cast<AVPixelFormat>(frame->format), video.width, video.height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (video.scaler == nullptr) {
        av_frame_unref(frame);
        return -1;
    }
    std::uint8_t* planes[4] = {rgba, nullptr, nullptr, nullptr};
    int strides[4] = {video.width * 4, 0, 0, 0};
    sws_scale(video.scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    const AVRational base = video.format->streams[video.stream]->time_base;
    const std::int64_t stamp = frame->best_effort_timestamp;
    if (stamp != AV_NOPTS_VALUE)
        video.lastSeconds = static_cast<double>(stamp) * av_q2d(base);
    if (seconds != nullptr)
        *seconds = video.lastSeconds;
    av_frame_unref(frame);
    return 1;
}

int NextFrame(void* handle, std::uint8_t* rgba, double* seconds) {
    auto* video = static_cast<Video*>(handle);
    // Bounded: a damaged file can only cost this many packets per call.
    for (int guard = 0; guard < 4096; ++guard) {
        int received = avcodec_receive_frame(video->codec, video->frame);
        if (received == 0)
            return Convert(*video, rgba, seconds);
        if (received == AVERROR_EOF)
            return 0;
        if (received != AVERROR(EAGAIN))
            return -1;
        if (video->draining)
            return 0;
        int read = av_read_frame(video->format, video->packet);
        if (read < 0) {
            video->draining = true;
            avcodec_send_packet(video->codec, nullptr);
            continue;
        }
        // A damaged packet is skipped; the decoder picks up again at the next good one.
        if (video->packet->stream_index == video->stream)
            avcodec_send_packet(video->codec, video->packet);
        av_packet_unref(video->packet);
    }
    return -1;
}

int Rewind(void* handle) {
    auto* video = static_cast<Video*>(handle);
    if (av_seek_frame(video->format, video->stream, 0, AVSEEK_FLAG_BACKWARD) < 0)
        return -1;
    avcodec_flush_buffers(video->codec);
    video->draining = false;
    video->lastSeconds = 0.0;
    return 0;
}

const KorvoVideoApi api = {
    KORVO_VIDEO_API_VERSION, &Open, &Close, &Width, &Height, &Duration, &NextFrame, &Rewind};

}  // namespace

extern "C" __attribute__((visibility("default"))) const KorvoVideoApi* korvo_video_api(void) {
    return &api;
}
