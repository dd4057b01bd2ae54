/*
 * Passes requests to open an address or to quit on to the callbacks in the engine's RunState. An
 * address has to pass IsOpenableUrl first.
 */
#include "shell/core/Application.h"

#include "platform/Log.h"
#include "shell/core/RunState.h"

bool Application::IsOpenableUrl(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "market://"}) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The size test turns down a bare scheme with nothing after it.
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
            return url.find_first_of(" \t\r\n\"'`") == std::string::npos;
        }
    }
    return false;
}

bool Application::OpenURL(Engine& engine, const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Error("Not opening '" + url + "': only http, https and market addresses are opened");
        return false;
    }
    Log::Info("Open URL: " + url);
    const SystemActions& system = RunState::Of(engine).system;
    if (system.openUrl) system.openUrl(url);
    // True means the address was accepted, even when no openUrl callback is set.
    return true;
}

void Application::Quit(Engine& engine) {
    Log::Info("Quit requested");
    const SystemActions& system = RunState::Of(engine).system;
    if (system.quit) system.quit();
}
