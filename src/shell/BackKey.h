#pragma once
#include <cstdint>

class Engine;

// The platform back key of this step. Several screens listen for it (open dialogs, the home
// screen, scene shortcuts); the first one that acts marks it handled, so a single press that
// closes a dialog does not also open the quit dialog behind it.
class BackKey {
public:
    static bool Pressed(Engine& engine);
    static bool Unhandled(Engine& engine);
    static void MarkHandled(Engine& engine);

private:
    static inline const Engine* handledEngine_ = nullptr;
    static inline int64_t handledFrame_ = -1;
};
