#pragma once

// The player's progress: the level chosen on the map, the highest level unlocked and the best
// stars and score of each level.
class Progress {
public:
    static int GetCurrentLevel();
    static void SetCurrentLevel(int level);
    static int GetUnlockLevel();
    static void SetUnlockLevel(int level);
    static int GetNumStar(int level, int defaultStar);
    // Stars are only ever raised.
    static void SetNumStar(int level, int value);
    // True once the level has been won (its stars are stored on every win, 0 stars too).
    static bool HasWon(int level);
    // 0 for a level never won. Only ever raised.
    // Whether the level's best stars were earned with the chains at relaxed speed.
    static bool HasRelaxedStars(int level);
    static void SetRelaxedStars(int level, bool relaxed);
    static int GetBestScore(int level);
    static void SetBestScore(int level, int score);
};
