#pragma once

#include <cstddef>
#include <cstdint>

// The seam between the platform and its video decoding module, a shared library loaded on
// first use so that start-up does not pay for the decoding libraries. Plain C, so that the
// two sides agree without sharing anything else.
extern "C" {

/// Raised whenever the table below changes shape.
#define KORVO_VIDEO_API_VERSION 1

struct KorvoVideoApi {
    int version;
    /// Opens a video file; null, with a reason written into `error`, when it holds no video
    /// stream that can be decoded.
    void* (*open)(const char* path, char* error, std::size_t errorSize);
    void (*close)(void* video);
    int (*width)(void* video);
    int (*height)(void* video);
    /// Seconds; negative when unknown.
    double (*duration)(void* video);
    /// Decodes the next picture into `rgba` (width × height × 4 bytes, rows from the top) and
    /// its presentation time in seconds into `seconds`. 1: a picture; 0: the end; -1: failed.
    int (*next_frame)(void* video, std::uint8_t* rgba, double* seconds);
    /// Goes back to the first picture; 0 when that worked.
    int (*rewind)(void* video);
};

/// The module's one exported symbol.
const KorvoVideoApi* korvo_video_api(void);
}
