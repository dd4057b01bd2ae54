/*
 * Turns linear progress into eased progress, keeping no state between calls. Input outside 0 to 1
 * is clamped first, so the curve formulas and the bounce helper see only values strictly inside.
 * The back and elastic curves can still return values outside that range midway.
 */
#include "platform/Ease.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;

float OutBounce(float t) {
    // n is d squared, so the first parabola reaches 1 at t = 1/d, where the next arc starts.
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres t on this arc's low point: at t = 2/d, 0.5/d is left, giving 0.25 + 0.75 = 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float ApplyEase(Ease ease, float t) {
    // Keeps the ends exact: InExpo's formula alone would give about 0.001 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
        case Ease::InExpo:
            return std::pow(2.f, 10 * t - 10);
        case Ease::OutExpo:
            return 1 - std::pow(2.f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2
                            : (2 - std::pow(2.f, -20 * t + 10)) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
        }
        case Ease::InBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            // Dips to about -0.1 near t = 0.42.
            return c3 * t * t * t - c1 * t * t;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic: {
            const float c4 = (2 * kPi) / 3;
            // The 0.75 shift makes the sine -1 at t = 0, so the curve starts from 0.
            return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}
