#pragma once
#include "chain/balls/BallKind.h"

// One entry of the colour tally: how many balls of a colour are on the field.
struct ColourCount {
    BallKind type = BallKind::Red;
    int number = 0;
};
