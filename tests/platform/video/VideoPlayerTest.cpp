// Built only where the video module is part of the build (it links libav to write clips).
#ifdef TALLYPLUNK_VIDEO_TESTS

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
}

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/device/DeviceTestSupport.h"
#include "platform/render/Texture.h"
#include "platform/scene/Entity.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/World.h"
#include "platform/video/VideoDecoder.h"
#include "platform/video/VideoPlayer.h"

namespace Engine {
namespace {

// Both sides must be even, because the colour planes of the clip have half the width and half the
// height.
constexpr int clipWidth = 64;
constexpr int clipHeight = 48;
// At 10 pictures per second the clip lasts 1 second and its last picture is shown at 0.9.
constexpr int clipFrames = 10;

// Writes out the packets the encoder has ready and stops when it wants more input or is finished.
// Called after each picture and once more after the flush, as an encoder may hold packets back.
void Drain(AVCodecContext* encoder, AVFormatContext* output, AVStream* stream) {
    AVPacket* packet = av_packet_alloc();
    while (avcodec_receive_packet(encoder, packet) == 0) {
        // Every picture lasts one tick; a last sample of no length would be cut by the demuxer.
        if (packet->duration == 0)
            packet->duration = 1;
        // The duration above is in encoder ticks of a tenth of a second, so it must be set before
        // this. The container may have chosen a finer time base for the stream when the header was
        // written.
        av_packet_rescale_ts(packet, encoder->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Takes over the packet's data and leaves the packet blank, so the same one can be filled
        // again.
        av_interleaved_write_frame(output, packet);
    }
    av_packet_free(&packet);
}

// Writes an MP4 of `clipFrames` pictures at 10 per second: red, then blue from the middle.
// H.264 when the encoder is there, else MPEG-4 Visual. The codec's name goes to `codecName`.
bool WriteClip(const std::string& path, std::string& codecName) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr)
        codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (codec == nullptr)
        return false;
    codecName = codec->name;
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, "mp4", path.c_str()) < 0)
        return false;
    AVStream* stream = avformat_new_stream(output, nullptr);
    AVCodecContext* encoder = avcodec_alloc_context3(codec);
    encoder->width = clipWidth;
    encoder->height = clipHeight;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->time_base = AVRational{1, 10};
    encoder->framerate = AVRational{10, 1};
    encoder->gop_size = 5;
    // Without B-frames the packets come out in the order in which the pictures are shown.
    encoder->max_b_frames = 0;
    encoder->thread_count = 1;
    // MP4 keeps the codec's setup data in the file header and not in the stream. The encoder has
    // to know this before it is opened.
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (codecName == "libx264")
        av_opt_set(encoder->priv_data, "preset", "ultrafast", 0);
    // The parameters are copied after opening, because only then does the encoder have its setup
    // data.
    bool ok = avcodec_open2(encoder, codec, nullptr) == 0 &&
              avcodec_parameters_from_context(stream->codecpar, encoder) >= 0;
    // Only a wish: writing the header may replace it.
    stream->time_base = encoder->time_base;
    ok = ok && avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
         avformat_write_header(output, nullptr) >= 0;
    AVFrame* frame = av_frame_alloc();
    frame->format = encoder->pix_fmt;
    frame->width = clipWidth;
    frame->height = clipHeight;
    ok = ok && av_frame_get_buffer(frame, 0) >= 0;
    for (int i = 0; ok && i < clipFrames; ++i) {
        // The encoder may still hold the buffer of the picture sent before. This gives the frame
        // its own copy if so, and without it the fill below could change a picture not yet
        // encoded.
        av_frame_make_writable(frame);
        const bool red = i < clipFrames / 2;
        // Brightness and the two colour differences. Red has a high v, blue a high u.
        const int y = red ? 81 : 41, u = red ? 90 : 240, v = red ? 240 : 110;
        // Filled row by row, since a row in memory may be longer than the picture is wide.
        for (int row = 0; row < clipHeight; ++row)
            std::memset(frame->data[0] + row * frame->linesize[0], y, clipWidth);
        // Each colour plane is 32 by 24, a quarter of the brightness plane.
        for (int row = 0; row < clipHeight / 2; ++row) {
            std::memset(frame->data[1] + row * frame->linesize[1], u, clipWidth / 2);
            std::memset(frame->data[2] + row * frame->linesize[2], v, clipWidth / 2);
        }
        // Counted in ticks of a tenth of a second, so picture 5, the first blue one, is shown at
        // 0.5.
        frame->pts = i;
        ok = avcodec_send_frame(encoder, frame) >= 0;
        Drain(encoder, output, stream);
    }
    // A null frame tells the encoder that no more pictures follow, and the drain after it collects
    // what was held back.
    avcodec_send_frame(encoder, nullptr);
    Drain(encoder, output, stream);
    // Finishes the file with its index, so it must come after the last packet.
    if (ok)
        av_write_trailer(output);
    av_frame_free(&frame);
    avcodec_free_context(&encoder);
    // The file is closed before the context that holds its handle is freed. The stream belongs to
    // the context and goes with it.
    avio_closep(&output->pb);
    avformat_free_context(output);
    return ok;
}

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    std::string Clip() {
        std::string path = (folder.path / "clip.mp4").string();
        std::string codec;
        // An ASSERT can't be used in a function that returns a value, so after a failure the path
        // is still returned and the caller's own checks fail next.
        EXPECT_TRUE(WriteClip(path, codec));
        return path;
    }

    Testing::TempFolder folder;
};

TEST_F(VideoTest, TheModuleDecodesEveryPicture) {
    std::string path = Clip();
    std::string error;
    auto decoder = VideoDecoder::Open(path, &error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_TRUE(VideoDecoder::IsModuleLoaded());
    EXPECT_EQ(decoder->Width(), clipWidth);
    EXPECT_EQ(decoder->Height(), clipHeight);

    int pictures = 0;
    // Below zero, so that the first picture at time 0 already counts as later.
    double lastTime = -1.0;
    // The limit of 100 ends the loop should the decoder never report the end.
    while (pictures < 100 && decoder->NextFrame()) {
        EXPECT_GT(decoder->FrameTime(), lastTime);
        lastTime = decoder->FrameTime();
        const auto& rgba = decoder->Pixels();
        // Four bytes per pixel, rows without gaps: (24 * 64 + 32) * 4 = 6272 is the red byte of
        // the middle pixel, and blue is two further on.
        std::size_t middle = (static_cast<std::size_t>(clipHeight / 2) * clipWidth + clipWidth / 2) * 4;
        const bool red = pictures < clipFrames / 2;
        // The limits are wide because encoding and colour conversion both shift the values a
        // little.
        if (red) {
            EXPECT_GT(rgba[middle], 180) << pictures;
            EXPECT_LT(rgba[middle + 2], 80) << pictures;
        } else {
            EXPECT_LT(rgba[middle], 80) << pictures;
            EXPECT_GT(rgba[middle + 2], 180) << pictures;
        }
        EXPECT_EQ(rgba[middle + 3], 255);
        ++pictures;
    }
    EXPECT_EQ(pictures, clipFrames);
    EXPECT_NEAR(lastTime, 0.9, 0.01);

    // After the end has been reached, rewinding must give the first picture again.
    ASSERT_TRUE(decoder->Rewind());
    EXPECT_TRUE(decoder->NextFrame());
    EXPECT_NEAR(decoder->FrameTime(), 0.0, 0.01);
}

TEST_F(VideoTest, APlayerShowsPicturesInRealTimeAndEnds) {
    Entity& entity = Entity::Create("video");
    VideoPlayer& player = entity.AddComponent<VideoPlayer>();
    player.url = Clip();
    int ended = 0;
    player.loopPointReached = [&ended] { ++ended; };
    // Preparing alone creates the texture with the clip's size, before anything plays.
    ASSERT_TRUE(player.Prepare());
    ASSERT_NE(player.texture(), nullptr);
    EXPECT_EQ(player.texture()->Width(), clipWidth);
    player.Play();
    // Up to 4 seconds for a clip of 1, so the loop ends by the player stopping and not by its
    // limit.
    for (int i = 0; i < 240 && player.isPlaying(); ++i)
        FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(ended, 1);
    EXPECT_GE(player.time(), 0.9);

    player.isLooping = true;
    // Playing a clip that has ended starts it over.
    player.Play();
    for (int i = 0; i < 240; ++i)
        FrameLoop::RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(player.isPlaying());
    // Four seconds are several passes, yet the count stays at 1: the callback isn't raised when a
    // looping player wraps around.
    EXPECT_EQ(ended, 1);
    // The time starts again with each pass; if it added up it would be near 4 here.
    EXPECT_LT(player.time(), 1.2);
}

TEST_F(VideoTest, AFileThatIsNoVideoShowsNothingAndHarmsNothing) {
    std::string clip = Clip();
    std::string bytes = Testing::ReadFile(clip);
    Testing::WriteFile(folder.path / "text.mp4", "this is no video at all");
    // The index stands behind the pictures, as checked below, so the first half of the file lacks
    // its end.
    Testing::WriteFile(folder.path / "half.mp4", bytes.substr(0, bytes.size() / 2));
    // The pictures themselves damaged, the index intact.
    std::string damaged = bytes;
    const std::size_t pictures = bytes.find("mdat"), index = bytes.find("moov");
    // If the index came first, the loop below would change nothing and the damaged file would be a
    // good one.
    ASSERT_TRUE(pictures != std::string::npos && index != std::string::npos && pictures < index);
    // Starts behind the four letters of the name and stops short of the length field in front of
    // the index's name, so both boxes can still be found. Two of three bytes stay as they were.
    for (std::size_t i = pictures + 4; i + 8 < index; i += 3)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    Testing::WriteFile(folder.path / "damaged.mp4", damaged);

    Entity& entity = Entity::Create("video");
    VideoPlayer& player = entity.AddComponent<VideoPlayer>();
    for (std::string name : {"text.mp4", "missing.mp4", "", "half.mp4", "damaged.mp4"}) {
        // The empty name stands for the folder itself, a path that exists but is no file.
        player.url = name.empty() ? folder.path.string() : (folder.path / name).string();
        bool prepared = player.Prepare();
        if (!prepared) {
            EXPECT_EQ(player.texture(), nullptr) << name;
            EXPECT_EQ(player.width(), 0) << name;
        }
        // Called even when preparing has failed, as a game might do.
        player.Play();
        // Two seconds, twice the clip's length, so a file that does open has time to run out.
        for (int i = 0; i < 120; ++i)
            FrameLoop::RunFrame(1.0f / 60.0f);
        EXPECT_FALSE(player.isPlaying()) << name;
        // The cut and the damaged file may prepare or not; for them it only matters that the
        // player comes to a stop.
        if (name == "text.mp4" || name == "missing.mp4" || name.empty()) {
            EXPECT_FALSE(prepared) << name;
        }
    }
}

}  // namespace
}  // namespace Engine

#endif
