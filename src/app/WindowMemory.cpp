#include "app/WindowMemory.h"

#include "platform/sdl/SdlWindow.h"
#include "shell/prefs/PlayerSettings.h"

void WindowMemory::Restore() {
    written_ = PlayerSettings::Window();
    if (written_) window_.Place(*written_);
    window_.Show();
    seen_ = window_.WindowedPlacement();
}

void WindowMemory::Watch(double now) {
    // Full screen, maximised or minimised: the last ordinary place is what the next start
    // comes back to, so it is kept as it was.
    std::optional<WindowPlacement> current = window_.WindowedPlacement();
    if (!current) return;
    if (current != seen_) {
        seen_ = current;
        seenSince_ = now;
        return;
    }
    if (now - seenSince_ >= kStillSeconds) Keep();
}

void WindowMemory::Keep() {
    if (!seen_ || seen_ == written_) return;
    PlayerSettings::SetWindow(*seen_);
    written_ = seen_;
}
