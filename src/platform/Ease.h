#pragma once

// Easing curves for tweens; OutExpo is the default, as the game's motion was tuned with it.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    InBack,
    OutBounce,
    OutElastic,
};

// Maps linear progress t in [0, 1] to eased progress; 0 and 1 map to themselves.
float ApplyEase(Ease ease, float t);
