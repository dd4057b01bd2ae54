#pragma once
#include <curl/curl.h>

#include <string>

// libcurl, loaded when the first download is asked for instead of with the program: its many
// libraries would otherwise be loaded and linked before every start, also by runs that never
// download. Open() may take a while; it is called on the downloads' own thread.
struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_wakeup) multi_wakeup = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // The library, loaded once for the whole run; null when it cannot be, with the reason in
    // `why`. Safe from any thread.
    static const CurlLibrary* Open(std::string& why);
    // libcurl's own set-up, once for the run: false when it fails. libcurl asks for it to be
    // done on the program's main thread, before any other thread uses the library.
    bool SetUp() const;
};
