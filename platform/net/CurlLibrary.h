#pragma once

#include <curl/curl.h>

#include <string>

namespace Engine {

/// The transfer library's functions, reached through pointers resolved at run time.
///
/// The library and the TLS, name and compression libraries it brings along are opened the
/// first time a transfer starts, so that a game that never goes online neither loads them
/// nor keeps their pages resident. Once opened it stays for the life of the process, its
/// global state set up once. When it cannot be opened, or lacks a function named here, the
/// reason is logged once and every transfer fails with it. Main thread only.
struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_free) free;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
    decltype(&curl_mime_init) mime_init;
    decltype(&curl_mime_addpart) mime_addpart;
    decltype(&curl_mime_name) mime_name;
    decltype(&curl_mime_data) mime_data;
    decltype(&curl_mime_filename) mime_filename;
    decltype(&curl_mime_type) mime_type;
    decltype(&curl_mime_free) mime_free;

    /// The library's functions, opening it on the first call; null when it cannot be used,
    /// and then `LoadFailure` says why.
    static const CurlLibrary* Load();
    /// Why the library cannot be used; empty unless `Load` failed.
    static const std::string& LoadFailure();

    /// The name the library is opened by from now on (tests only, to see a missing library
    /// handled); the next `Load` tries it afresh. Empty restores the usual name.
    static void SetLibraryName(std::string name);
};

}  // namespace Engine
