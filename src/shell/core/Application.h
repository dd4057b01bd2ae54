#pragma once
#include <string>

class Engine;

// What the game asks of the operating system: open a web or store page, or quit. The requests
// go to the run's own system actions (RunState::system).
class Application {
public:
    // Only web and store addresses are opened; anything else is refused with a log line, since
    // the addresses come from settings files that a user can edit.
    static bool OpenURL(Engine& engine, const std::string& url);
    static void Quit(Engine& engine);
    static bool IsOpenableUrl(const std::string& url);
};
