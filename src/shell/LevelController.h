#pragma once

// The player's progress: the level chosen on the map, the highest level unlocked and the best
// stars of each level.
class LevelController {
public:
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static int GetUnlockLevel();
    static void SetUnlockLevel(int level);
    static int GetNumStar(int level, int defaultStar);
    // Stars are only ever raised.
    static void SetNumStar(int level, int value);
};
