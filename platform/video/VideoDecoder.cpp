/*
 * Decodes video through a table of functions taken from a shared library that is loaded on demand.
 * Opening a video first runs the loader, which tries each candidate path until one supplies a
 * table of the expected version, then asks that table for a handle. The decoder owns the handle
 * and passes it to each later call. The loaded table and the record of a failed search are shared
 * by all decoders in the process.
 */
#include "platform/video/VideoDecoder.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "platform/device/Log.h"
#include "platform/video/VideoModuleApi.h"

namespace Engine {
namespace {

struct Module {
    std::string overridePath;
    const KorvoVideoApi* api = nullptr;
    bool tried = false;
};

Module& State() {
    static Module module;
    return module;
}

// The order is the priority, as Load takes the first path that works.
std::vector<std::string> Candidates() {
    std::vector<std::string> paths;
    if (!State().overridePath.empty())
        paths.push_back(State().overridePath);
    if (const char* named = std::getenv("TALLYPLUNK_VIDEO_MODULE"); named != nullptr && *named != '\0')
        paths.emplace_back(named);
#ifdef TALLYPLUNK_VIDEO_MODULE_PATH
    paths.emplace_back(TALLYPLUNK_VIDEO_MODULE_PATH);
#endif
    std::error_code failed;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed)
        paths.push_back((program.parent_path() / "libkorvo_video.so").string());
    return paths;
}

const KorvoVideoApi* Load() {
    Module& module = State();
    // A failed search is remembered too, so later opens neither search nor warn again until
    // SetModulePath clears the flag.
    if (module.api != nullptr || module.tried)
        return module.api;
    module.tried = true;
    std::string reasons;
    for (const std::string& path : Candidates()) {
        // RTLD_NOW makes unresolved symbols fail here, where the next candidate can be tried,
        // rather than in the middle of decoding.
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            reasons += "; " + path + ": " + dlerror();
            continue;
        }
        using Entry = const KorvoVideoApi* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(library, "korvo_video_api"));
        const KorvoVideoApi* api = entry != nullptr ? entry() : nullptr;
        if (api == nullptr || api->version != KORVO_VIDEO_API_VERSION) {
            reasons += "; " + path + ": not this build's video module";
            dlclose(library);
            continue;
        }
        // Never unloaded: the decoding libraries keep state of their own for the process.
        module.api = api;
        return api;
    }
    Log::Warning("the video module cannot be loaded, videos show nothing" + reasons);
    return nullptr;
}

}  // namespace

VideoDecoder::VideoDecoder(Key, const KorvoVideoApi& api, void* handle) : api(api), handle(handle) {
    width = api.width(handle);
    height = api.height(handle);
    // next_frame is given no buffer size, so this must hold a whole picture: 640 × 360 takes
    // 921600 bytes.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

VideoDecoder::~VideoDecoder() {
    api.close(handle);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string* error) {
    const KorvoVideoApi* api = Load();
    if (api == nullptr) {
        if (error != nullptr)
            *error = "the video module is missing";
        return nullptr;
    }
    // Zeroed, so that the error is an empty string if the module writes no reason.
    char reason[256] = {};
    void* handle = api->open(path.c_str(), reason, sizeof reason);
    if (handle == nullptr) {
        if (error != nullptr)
            *error = reason;
        return nullptr;
    }
    return std::make_unique<VideoDecoder>(Key(), *api, handle);
}

double VideoDecoder::Duration() const {
    return api.duration(handle);
}

bool VideoDecoder::NextFrame() {
    return api.next_frame(handle, pixels.data(), &frameTime) == 1;
}

bool VideoDecoder::Rewind() {
    return api.rewind(handle) == 0;
}

void VideoDecoder::SetModulePath(std::string path) {
    Module& module = State();
    module.overridePath = std::move(path);
    // A module that is already loaded stays in use; the new path matters only while none is.
    if (module.api == nullptr)
        module.tried = false;
}

bool VideoDecoder::LoadModule() {
    return Load() != nullptr;
}

bool VideoDecoder::IsModuleLoaded() {
    return State().api != nullptr;
}

}  // namespace Engine
