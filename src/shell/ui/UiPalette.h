#pragma once
#include <cmath>

#include "platform/Color.h"

// The interface colours. Everything around the play field draws from this one palette so the
// screens read as one game: deep blue panels, teal and warm gold accents, warm white text.
namespace UiPalette {
inline constexpr Color kNight{12, 20, 38};
inline constexpr Color kDeep{20, 34, 62};
inline constexpr Color kPanel{30, 48, 82};
inline constexpr Color kPanelEdge{92, 132, 186};
inline constexpr Color kTeal{44, 178, 170};
inline constexpr Color kGold{255, 184, 64};
inline constexpr Color kCoral{236, 96, 82};
inline constexpr Color kGreen{86, 192, 112};
inline constexpr Color kText{248, 242, 228};
inline constexpr Color kTextDim{168, 184, 210};
inline constexpr Color kInk{26, 30, 44};
inline constexpr Color kLocked{92, 100, 122};
inline constexpr Color kShadow{0, 0, 0, 90};
// The keyboard focus ring: light and warm, apart from every button colour.
inline constexpr Color kFocus{255, 236, 140};

// Linear blend from `a` (t = 0) to `b` (t = 1), alpha included.
constexpr Color Mix(Color a, Color b, float t) {
    auto lerp = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}
constexpr Color Lighter(Color c, float t) {
    return Mix(c, Color(255, 255, 255, c.a), t);
}
constexpr Color Darker(Color c, float t) {
    return Mix(c, Color(0, 0, 0, c.a), t);
}
}  // namespace UiPalette
