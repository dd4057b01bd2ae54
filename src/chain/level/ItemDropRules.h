#pragma once

// When falling pick-up items may appear during a level.
struct ItemDropRules {
    int maxItems = 5;
    float chancePercent = 30.0f;  // percent chance per qualifying explosion
    int minGroupSize = 4;
    float gapTime = 11.0f;  // seconds between two items at least
};
