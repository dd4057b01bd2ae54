#pragma once

// Saves from before every tenth level became a boss level keep their meaning: each level's
// stars, best score, attempts and tips move to the level's new number, the ordinary levels the
// player could play stay open, and the new levels open in turn after them. Rubies and boosters
// are not keyed by level and stay as they are. Done once per save; the store remembers it.
class LevelNumbersUpgrade {
public:
    // The number a level of the 23-level campaign has now; other numbers are unchanged.
    static int NewNumber(int oldNumber);
    // The highest level a save that had unlocked `oldUnlocked` may play now.
    static int NewUnlocked(int oldUnlocked);
    // Upgrades the save Preferences reads unless that was done before.
    static void Apply();
};
