/*
 * Downloads the text behind a URL over HTTP and hands it to a callback. Failed requests and empty
 * bodies end here, so the callback can count on having some text.
 */
#include "shell/prefs/ServerDownload.h"

#include "platform/Log.h"
#include "platform/net/Http.h"
#include "shell/prefs/Settings.h"

ServerDownload::ServerDownload()
    : rootUrl(Settings::String("rootUrl")),
      apiVersion(Settings::String("versionAPI")),
      http(&Http::Shared()) {}

void ServerDownload::Fetch(const std::string& url, OnFetched onGetDataSuccess) {
    // The answer may come after this component is gone; it must then be dropped.
    std::weak_ptr<const void> alive = LifeToken();
    // The lambda holds a weak token and not `this`, so a late answer touches no member of a
    // destroyed component.
    http->Get(url, [alive, done = std::move(onGetDataSuccess)](const Http::Result& result) {
        if (alive.expired()) return;
        if (!result.ok) {
            Log::Error("Error: GetDataFromServer - " + result.error);
            return;
        }
        if (!result.body.empty() && done) done(result.body);
    });
}
