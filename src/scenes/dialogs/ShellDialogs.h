#pragma once

class DialogController;

// The shell's dialogs, which every scene has: quit (plain and with a promotion), settings,
// yes/no, ok and rate. Slots that other parts of the game fill (pause, shop, result, ...) are
// left to them.
namespace ShellDialogs {
void Register(DialogController& dialogs);
}  // namespace ShellDialogs
