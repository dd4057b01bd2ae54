#pragma once

// The click of buttons, tabs and toggles, through the game's sound player when there is one.
namespace UiSound {
void Click();
}
