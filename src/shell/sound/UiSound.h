#pragma once

class Engine;

// The click of buttons, tabs and toggles, through the run's sound player when there is one.
namespace UiSound {
void Click(Engine& engine);
// Through the latest sound player; only the continue offer still clicks this way, until it
// passes its engine.
void Click();
}  // namespace UiSound
