#pragma once
#include <cstdint>
#include <functional>

class Engine;

// The platform back key of this step. Several screens listen for it (open dialogs, the home
// screen, scene shortcuts); the first one that acts marks it handled, so a single press that
// closes a dialog does not also open the quit dialog behind it.
//
// A screen drawn over every scene (a rewarded video) owns the key while it is up: the first
// reader of a press hands it to that screen, and nothing under it hears the press at all,
// whichever order the listeners run in.
class BackKey {
public:
    // Installed by such a screen: takes this step's press when it is up, and says so.
    static inline std::function<bool()> overlay;

    // The key was pressed this step and no screen over the scene took it.
    static bool Pressed(Engine& engine);
    static bool Unhandled(Engine& engine);
    static void MarkHandled(Engine& engine);
    // True when a screen over the scene took this step's press.
    static bool TakenByOverlay(Engine& engine);

private:
    static inline const Engine* handledEngine_ = nullptr;
    static inline int64_t handledFrame_ = -1;
    static inline const Engine* takenEngine_ = nullptr;
    static inline int64_t takenFrame_ = -1;
};
