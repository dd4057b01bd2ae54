#pragma once
#include <optional>

#include "platform/WindowPlacement.h"

class SdlWindow;

// Keeps where the player left the window in the preferences and brings it back there at the
// next start. A move or resize is written once the window has stood still for a moment, and
// again on quit, so dragging it across the desktop writes the store once, not every frame.
class WindowMemory {
public:
    static constexpr double kStillSeconds = 1.0;

    explicit WindowMemory(SdlWindow& window) : window_(window) {}

    // Places the (hidden) window where it was, fitted on today's screens, and shows it.
    void Restore();
    // Called every frame with a steady clock's seconds.
    void Watch(double now);
    // Writes the last ordinary place, if it changed since it was last written.
    void Keep();

private:
    SdlWindow& window_;
    std::optional<WindowPlacement> written_;
    std::optional<WindowPlacement> seen_;
    double seenSince_ = 0;
};
