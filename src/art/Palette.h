#pragma once
#include "art/Rgba.h"

// The game's colours in one place: a calm dark blue and teal field, warm gold and orange
// accents, and six ball colours that differ in hue and in lightness.
namespace Palette {
// Ball colours, indexed like the ball kinds 0..5.
inline constexpr Rgba kBall[6] = {
    Rgba::Hex(0xE0303F),  // red
    Rgba::Hex(0xF2D43A),  // yellow
    Rgba::Hex(0x3FBF5C),  // green
    Rgba::Hex(0x2F7BEA),  // blue
    Rgba::Hex(0x9A4FE0),  // purple
    Rgba::Hex(0xF57A1F),  // orange
};

inline constexpr Rgba kWhite = Rgba::Hex(0xFFFFFF);
inline constexpr Rgba kInk = Rgba::Hex(0x0B1724);  // outlines and shadows

inline constexpr Rgba kFieldTop = Rgba::Hex(0x11414E);
inline constexpr Rgba kFieldBottom = Rgba::Hex(0x08222E);
inline constexpr Rgba kNavy = Rgba::Hex(0x0E2540);
inline constexpr Rgba kDeepNavy = Rgba::Hex(0x081627);
inline constexpr Rgba kTeal = Rgba::Hex(0x2BB3B1);
inline constexpr Rgba kTealDark = Rgba::Hex(0x16707A);
inline constexpr Rgba kAqua = Rgba::Hex(0x8FE3E6);

inline constexpr Rgba kGold = Rgba::Hex(0xFFC83A);
inline constexpr Rgba kGoldDark = Rgba::Hex(0xC47A12);
inline constexpr Rgba kOrange = Rgba::Hex(0xFF9A2E);
inline constexpr Rgba kOrangeDark = Rgba::Hex(0xC0560E);
inline constexpr Rgba kRuby = Rgba::Hex(0xE8264F);

inline constexpr Rgba kSteel = Rgba::Hex(0x9AA8B8);
inline constexpr Rgba kStone = Rgba::Hex(0x8A8176);
inline constexpr Rgba kIce = Rgba::Hex(0xC4F1FF);
}  // namespace Palette
