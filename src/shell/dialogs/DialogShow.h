#pragma once

// How a dialog being shown relates to the one in front.
enum class DialogShow {
    DONT_SHOW_IF_OTHERS_SHOWING = 0,  // discard the new dialog if one is showing
    REPLACE_CURRENT = 1,              // close the one in front
    STACK = 2,                        // hide the one in front; it comes back when this closes
    SHOW_PREVIOUS = 3,                // bring back a dialog that is already on the stack
    OVER_CURRENT = 4,                 // show on top, leaving the one in front as it is
};
