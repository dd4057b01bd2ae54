/*
 * Fetches a text from a URL and hands a non-empty body to the callback. Failures are only logged,
 * so the callback may never run.
 */
#include "shell/prefs/ConnectServer.h"

#include "platform/Log.h"
#include "platform/net/Http.h"
#include "shell/prefs/Settings.h"

ConnectServer::ConnectServer()
    : rootUrl(Settings::String("rootUrl")),
      versionAPI(Settings::String("versionAPI")),
      http(&Http::Shared()) {}

void ConnectServer::GetDataFromServer(const std::string& url, OnGetDataSuccess onGetDataSuccess) {
    // The answer may come after this component is gone; it must then be dropped.
    std::weak_ptr<const void> alive = LifeToken();
    http->Get(url, [alive, done = std::move(onGetDataSuccess)](const Http::Result& result) {
        // Tested first, because the callback may hold the component as a raw pointer, as
        // ConfigController's does.
        if (alive.expired()) return;
        if (!result.ok) {
            Log::Error("Error: GetDataFromServer - " + result.error);
            return;
        }
        if (!result.body.empty() && done) done(result.body);
    });
}
