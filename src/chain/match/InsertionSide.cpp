/*
 * Distance picks a favourite slot first, and the flight angle can overturn it only when the two
 * distances are close.
 */
#include "chain/match/InsertionSide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float InsertionSide::AngleBetween(Vec3 a, Vec3 b) {
    double la = a.Length(), lb = b.Length();
    if (la * lb < 1e-15) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    double cosine = std::clamp(static_cast<double>(Vec3::Dot(a, b)) / (la * lb), -1.0, 1.0);
    return static_cast<float>(std::acos(cosine) * 180.0 / std::numbers::pi);
}

InsertionSide::Side InsertionSide::Choose(Vec3 at, Vec3 front, Vec3 back, Vec3 flightDirection) {
    float dFront = (at - front).SqrLength();
    float dBack = (at - back).SqrLength();
    float aFront = AngleBetween(flightDirection, front - at);
    float aBack = AngleBetween(flightDirection, back - at);
    bool frontIsNear = dFront < dBack;
    Side near = frontIsNear ? Side::Front : Side::Back;
    Side far = frontIsNear ? Side::Back : Side::Front;
    float dNear = frontIsNear ? dFront : dBack, dFar = frontIsNear ? dBack : dFront;
    float aNear = frontIsNear ? aFront : aBack, aFar = frontIsNear ? aBack : aFront;
    // Squared distances 4 and 6 settle it here; 4 and 5 go on to the angles.
    if (dNear * kPreference <= dFar) return near;
    // With the near slot 60 degrees off, the far one must be under 40; equal angles keep near.
    return aFar < aNear / kPreference ? far : near;
}
