#pragma once

class Ball;

// Changes a chain ball's kind in place: its picture follows and the colour tally stays exact.
class KindChange {
public:
    // Entries of the registry's materials after the six colours.
    static constexpr int kBlackMaterial = 6;
    static constexpr int kHiddenMaterial = 7;

    static void ToColor(Ball& ball, int colorNumber);
    static void ToBlack(Ball& ball);
    // Hidden under a new colour from the generator, and counted under that colour.
    static void ToHidden(Ball& ball);
};
