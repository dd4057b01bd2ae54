#pragma once
#include <optional>
#include <string_view>

// What the player asks for, whichever device said it: keys, gamepad buttons and scripts all
// name these, so the game reads one set of actions and never a device.
enum class Action {
    Left,  // turn or slide the launcher; move the focus on menus
    Right,
    Up,
    Down,
    Fire,     // shoot; on menus also presses the focused button
    Swap,     // swap the current and the next ball
    Pause,    // open the pause dialog during a level
    Confirm,  // press the focused button, or the dialog's main one
    Cancel,   // swap during play, otherwise the back key (a gamepad's B)
    Back,     // the back key
};
inline constexpr int kActionCount = static_cast<int>(Action::Back) + 1;

// The keyboard's and the gamepad's bindings, by the names the window and scripts use
// ("left", "a", "space", "tab", "escape" ...; "a", "b", "start", "dpleft" ...).
std::optional<Action> ActionForKey(std::string_view name);
std::optional<Action> ActionForPadButton(std::string_view name);
