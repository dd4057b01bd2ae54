#pragma once

// What winning a level changes in the player's progress, and what it pays. The best stars and
// score are raised, the next level unlocks, and rubies come for the first win of the level
// and for each star above its best so far, so a player who never watches a video still earns
// a booster now and then. The amounts are settings.
struct WinRecord {
    static constexpr int kDefaultFirstWinRubies = 5;
    static constexpr int kDefaultNewStarRubies = 2;

    bool firstWin = false;
    // Stars above the level's best before this win.
    int newStars = 0;
    // The score beat the level's best (any score of a first win does).
    bool newBest = false;
    int bestScore = 0;
    // Credited to the balance.
    int rubies = 0;

    // Stores a win of `level` with `stars` and `score` and credits its rubies. A win at
    // `relaxed` speed that sets the level's stars marks them so; one at normal speed with as
    // many stars takes the mark away.
    static WinRecord Record(int level, int stars, int score, bool relaxed = false);
    static int FirstWinRubies();
    static int NewStarRubies();
};
