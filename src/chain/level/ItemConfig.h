#pragma once

// When falling pick-up items may appear during a level.
struct ItemConfig {
    int maxItems = 5;
    float randomCoef = 30.0f;  // percent chance per qualifying explosion
    int minExplodeBalls = 4;
    float gapTime = 11.0f;  // seconds between two items at least
};
