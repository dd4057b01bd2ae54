#pragma once

// Which of the hole's 21 shades shows a leading ball at distance `d` from it: 0 while it is
// 10 or more away, darker by one step per half unit from 9.5 down, 20 within 1. Shades 4 and
// 19 are never shown; the steps keep the gaps the hole's pictures were drawn with.
namespace HoleShade {
inline constexpr int kCount = 21;
int For(float d);
}  // namespace HoleShade
