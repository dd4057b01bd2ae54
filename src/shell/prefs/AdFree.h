#pragma once

// Whether the player has earned a game without ads (by installing the promoted app that
// removes them); kept under "remove_ads".
class AdFree {
public:
    static bool IsOn();
    static void Set(bool value);
};
