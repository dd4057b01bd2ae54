#pragma once

// How a dialog being shown relates to the one in front.
enum class DialogShow {
    IfNoneShowing = 0,   // discard the new dialog if one is showing
    ReplaceCurrent = 1,  // close the one in front
    Stack = 2,           // hide the one in front; it comes back when this closes
    ShowPrevious = 3,    // bring back a dialog that is already on the stack
    OverCurrent = 4,     // show on top, leaving the one in front as it is
};
