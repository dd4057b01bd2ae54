/*
 * Loads libcurl at run time and fills a table of function pointers, so a missing library yields a
 * reason in words instead of a table. Open does this once and shares the result; SetUp then runs
 * libcurl's global initialisation once.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace {
struct Loaded {
    CurlLibrary library;
    bool ok = false;
    std::string why;
};

Loaded LoadOnce() {
    Loaded loaded;
    // The handle is not closed after a successful load, because the bound pointers are valid only
    // while the library stays loaded.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        loaded.why =
            std::string("downloads are off: ") + (error ? error : "libcurl.so.4 not found");
        return loaded;
    }
    CurlLibrary& c = loaded.library;
    bool all = true;
    auto bind = [&](auto& function, const char* name) {
        // The cast takes the member's declared type on faith; dlsym knows only names, so each
        // declaration must match libcurl's own.
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        all = all && function;
    };
    bind(c.global_init, "curl_global_init");
    bind(c.easy_init, "curl_easy_init");
    bind(c.easy_setopt, "curl_easy_setopt");
    bind(c.easy_getinfo, "curl_easy_getinfo");
    bind(c.easy_strerror, "curl_easy_strerror");
    bind(c.easy_cleanup, "curl_easy_cleanup");
    bind(c.multi_init, "curl_multi_init");
    bind(c.multi_add_handle, "curl_multi_add_handle");
    bind(c.multi_remove_handle, "curl_multi_remove_handle");
    bind(c.multi_perform, "curl_multi_perform");
    bind(c.multi_info_read, "curl_multi_info_read");
    bind(c.multi_poll, "curl_multi_poll");
    bind(c.multi_wakeup, "curl_multi_wakeup");
    bind(c.multi_cleanup, "curl_multi_cleanup");
    bind(c.slist_append, "curl_slist_append");
    bind(c.slist_free_all, "curl_slist_free_all");
    if (!all) {
        loaded.why =
            "downloads are off: this libcurl lacks functions the game needs (7.68 or newer)";
        return loaded;
    }
    loaded.ok = true;
    return loaded;
}
}  // namespace

bool CurlLibrary::SetUp() const {
    static std::once_flag once;
    static bool ok = false;
    // Needs global_init bound, so call it on a table from Open. A failure is remembered, not
    // retried.
    std::call_once(once, [this] { ok = global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    return ok;
}

const CurlLibrary* CurlLibrary::Open(std::string& why) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = LoadOnce(); });
    // Overwritten on each call, and left empty after a successful load.
    why = loaded.why;
    return loaded.ok ? &loaded.library : nullptr;
}
