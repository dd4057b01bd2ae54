#pragma once
#include <functional>
#include <string>

// What the game asks of the operating system: open a web or store page, quit, and the frame
// rate it wants. The app installs the real handlers at start-up; without them (tests, headless
// runs) the requests are logged and otherwise ignored.
class Application {
public:
    static inline std::function<void(const std::string& url)> openUrlHandler;
    static inline std::function<void()> quitHandler;
    static inline int targetFrameRate = 60;

    // Only web and store addresses are opened; anything else is refused with a log line, since
    // the addresses come from settings files that a user can edit.
    static bool OpenURL(const std::string& url);
    static void Quit();
    static bool IsOpenableUrl(const std::string& url);
};
