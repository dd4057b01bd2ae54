#pragma once

class Engine;

// The click of buttons, tabs and toggles, through the run's sound player when there is one.
namespace UiSound {
void Click(Engine& engine);
}  // namespace UiSound
