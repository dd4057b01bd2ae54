#pragma once

// A slot of the scene's dialog table. Which dialog sits in which slot is scene data; the names
// say what the code asking for a slot expects to find there.
enum class DialogType {
    QuitGame = 0,
    Pause = 1,
    Settings = 2,
    YesNo = 3,
    Ok = 4,
    Shop = 5,
    InviteFriends = 6,
    PromoteQuit = 7,
    Complete = 8,
    Rate = 9,
};
