#pragma once

// A slot of the scene's dialog table. Which dialog sits in which slot is scene data; the names
// say what the code asking for a slot expects to find there.
enum class DialogSlot {
    QuitGame = 0,
    Pause = 1,
    Settings = 2,
    YesNo = 3,
    Ok = 4,
    Shop = 5,
    InviteFriends = 6,
    ContinueOffer = 7,
    Result = 8,
    Rate = 9,
};
