/*
 * These numbers order drawing and pointer claims alike, so a dialog widget at 210 covers one at
 * 100 for both.
 */
#pragma once

// Drawing layers, bottom to top.
namespace UiLayers {
inline constexpr int kBackground = 0;
inline constexpr int kField = 10;
inline constexpr int kFieldEffects = 40;
inline constexpr int kHud = 100;
inline constexpr int kDialogOverlay = 200;
inline constexpr int kDialog = 210;
inline constexpr int kAd = 800;
inline constexpr int kToast = 900;
inline constexpr int kFader = 1000;
}  // namespace UiLayers
