#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/device/Log.h"

namespace Engine {
namespace {

constexpr const char* usualName = "libcurl.so.4";

struct Loader {
    std::string name = usualName;
    bool tried = false;
    const CurlLibrary* library = nullptr;
    std::string failure;
    // The library opened so far: opening it again under a restored name finds the same
    // handle, whose global state is already set up.
    void* openedHandle = nullptr;
    const CurlLibrary* opened = nullptr;
};

Loader& State() {
    // Never destroyed: transfers abandoned at exit may still call into the library.
    static Loader* loader = std::make_unique<Loader>().release();
    return *loader;
}

/// Fills every pointer of `library` from `handle`; the name of the first function missing,
/// or "" when none is.
std::string Resolve(void* handle, CurlLibrary& library) {
    std::string missing;
    auto take = [&](auto& slot, const char* name) {
        void* symbol = dlsym(handle, name);
        if (symbol == nullptr && missing.empty())
            missing = name;
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(symbol);
    };
    // Each pointer is named after its function without the library's prefix.
#define ENGINE_CURL_FUNCTION(field) take(library.field, "curl_" #field)
    ENGINE_CURL_FUNCTION(global_init);
    ENGINE_CURL_FUNCTION(free);
    ENGINE_CURL_FUNCTION(easy_init);
    ENGINE_CURL_FUNCTION(easy_setopt);
    ENGINE_CURL_FUNCTION(easy_getinfo);
    ENGINE_CURL_FUNCTION(easy_cleanup);
    ENGINE_CURL_FUNCTION(easy_strerror);
    ENGINE_CURL_FUNCTION(multi_init);
    ENGINE_CURL_FUNCTION(multi_cleanup);
    ENGINE_CURL_FUNCTION(multi_add_handle);
    ENGINE_CURL_FUNCTION(multi_remove_handle);
    ENGINE_CURL_FUNCTION(multi_perform);
    ENGINE_CURL_FUNCTION(multi_info_read);
    ENGINE_CURL_FUNCTION(url);
    ENGINE_CURL_FUNCTION(url_set);
    ENGINE_CURL_FUNCTION(url_get);
    ENGINE_CURL_FUNCTION(url_cleanup);
    ENGINE_CURL_FUNCTION(slist_append);
    ENGINE_CURL_FUNCTION(slist_free_all);
    ENGINE_CURL_FUNCTION(mime_init);
    ENGINE_CURL_FUNCTION(mime_addpart);
    ENGINE_CURL_FUNCTION(mime_name);
    ENGINE_CURL_FUNCTION(mime_data);
    ENGINE_CURL_FUNCTION(mime_filename);
    ENGINE_CURL_FUNCTION(mime_type);
    ENGINE_CURL_FUNCTION(mime_free);
#undef ENGINE_CURL_FUNCTION
    return missing;
}

const CurlLibrary* Open(Loader& loader) {
    void* handle = dlopen(loader.name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        loader.failure = std::string("The transfer library cannot be loaded (") + dlerror() + ")";
        return nullptr;
    }
    if (handle == loader.openedHandle) {
        dlclose(handle);
        return loader.opened;
    }
    auto library = std::make_unique<CurlLibrary>();
    if (std::string missing = Resolve(handle, *library); !missing.empty()) {
        dlclose(handle);
        loader.failure = "The transfer library " + loader.name + " lacks " + missing;
        return nullptr;
    }
    if (library->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(handle);
        loader.failure = "The transfer library " + loader.name + " cannot start";
        return nullptr;
    }
    // Never unloaded: the library keeps threads and global state of its own.
    loader.openedHandle = handle;
    loader.opened = library.release();
    return loader.opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Load() {
    Loader& loader = State();
    if (loader.tried)
        return loader.library;
    loader.tried = true;
    loader.failure.clear();
    loader.library = Open(loader);
    if (loader.library == nullptr)
        Log::Warning(loader.failure + "; every request fails");
    return loader.library;
}

const std::string& CurlLibrary::LoadFailure() {
    return State().failure;
}

void CurlLibrary::SetLibraryName(std::string name) {
    Loader& loader = State();
    loader.name = name.empty() ? usualName : std::move(name);
    loader.tried = false;
    loader.library = nullptr;
    loader.failure.clear();
}

}  // namespace Engine
