#pragma once
#include "chain/balls/SphereKind.h"

// One entry of the colour tally: how many balls of a colour are on the field.
struct SphereType {
    SphereKind type = SphereKind::Sphere1;
    int number = 0;
};
