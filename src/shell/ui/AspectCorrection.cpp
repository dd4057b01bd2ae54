/*
 * Shifts or stretches one decoration according to the screen's shape. Start passes the camera's
 * screen size and the object's own transform to Apply, which computes the rounded ratio and looks
 * up the rule for the kind. Ratios without a rule leave the object as the scene placed it.
 */
#include "shell/ui/AspectCorrection.h"

#include <cfenv>
#include <cmath>
#include <optional>

#include "platform/Engine.h"
#include "platform/Object.h"

namespace {
using Kind = AspectCorrection::Kind;

// The header kinds measure width over height and the others height over width, so 2.0 means a wide
// screen for the former and a tall one for the latter.
bool UsesWidthOverHeight(Kind kind) {
    return kind == Kind::HomeHeader || kind == Kind::HomeHeaderLeft;
}

// A new local position in design pixels, or none for "unchanged".
std::optional<Vec3> PositionFor(Kind kind, double r) {
    switch (kind) {
        case Kind::HomeHeader:
            // The widest case must be tested first, since the next test would also accept it. A
            // 2400x1080 screen gives 2.22 and lands here, 2160x1080 gives 2.0 and takes the second
            // rule, and 1920x1080 gives 1.78 and stays put.
            if (r > 2.1) return Vec3(110, 163);
            if (r >= 2.0) return Vec3(59, 163);
            if (r < 1.68) return Vec3(-78, 163);
            return std::nullopt;
        case Kind::HomeHeaderLeft:
            if (r >= 2.0) return Vec3(-595, 15);
            if (r < 1.68) return Vec3(-427, 15);
            return std::nullopt;
        case Kind::HomeFooter:
            return r >= 2.0 ? std::optional(Vec3(0, -600)) : std::nullopt;
        case Kind::Logo:
            return r >= 2.0 ? std::optional(Vec3(0, 420)) : std::nullopt;
        case Kind::HomeButtons:
            return r >= 2.0 ? std::optional(Vec3(-191, -460)) : std::nullopt;
        case Kind::MapFooter:
            return r >= 2.0 ? std::optional(Vec3(-119, 340)) : std::nullopt;
        case Kind::HomeBackground:
            return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

double AspectCorrection::Ratio(Kind kind, int screenWidth, int screenHeight) {
    double w = screenWidth, h = screenHeight;
    if (w <= 0 || h <= 0) return 0;
    double r = UsesWidthOverHeight(kind) ? w / h : h / w;
    // nearbyint follows the rounding mode, which is to-nearest-even unless someone changed it.
    std::fesetround(FE_TONEAREST);
    // Rounding comes before the thresholds are compared, so 1997x1000 counts as 2.0 and meets a
    // rule for 2.0 and up.
    return std::nearbyint(r * 100.0) / 100.0;
}

bool AspectCorrection::Apply(Kind kind, int screenWidth, int screenHeight, Vec3& localPosition,
                             Vec3& localScale) {
    double r = Ratio(kind, screenWidth, screenHeight);
    if (kind == Kind::HomeBackground) {
        if (r < 2.0) return false;
        // Added to the present scale, so a second call would stretch the background again; Start
        // makes just one.
        localScale.y += 0.2f;
        return true;
    }
    std::optional<Vec3> px = PositionFor(kind, r);
    if (!px) return false;
    // A hundred design pixels make one world unit, so (110, 163) becomes (1.1, 1.63). The depth is
    // reset to 0 whatever it was.
    localPosition = {px->x / 100.f, px->y / 100.f, 0};
    return true;
}

void AspectCorrection::Start() {
    const Camera& cam = engine().camera();
    Apply(kind, cam.screenWidth, cam.screenHeight, object().localPosition, object().localScale);
}
