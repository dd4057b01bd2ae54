#pragma once

// What the player is told when rubies or videos run short; the shop and the continue offer
// say the same words.
namespace ShopMessages {
inline constexpr const char* kNotEnoughRubies = "Not enough rubies, please buy more.";
inline constexpr const char* kNoVideo = "No video right now, please try again later.";
inline constexpr float kSeconds = 1.5f;
}  // namespace ShopMessages
