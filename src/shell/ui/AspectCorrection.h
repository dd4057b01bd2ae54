#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

// Moves home and map decorations for unusually wide or tall screens, once, on the first frame.
// Each kind is one rule of the table in AspectCorrection.cpp; positions there are design pixels.
class AspectCorrection : public Component {
public:
    enum class Kind {
        HomeHeader,
        HomeHeaderLeft,
        HomeFooter,
        Logo,
        HomeButtons,
        MapFooter,
        HomeBackground
    };
    Kind kind = Kind::HomeHeader;

    void Start() override;

    // The screen ratio the rule reads, rounded to 2 decimals with halves to even.
    static double Ratio(Kind kind, int screenWidth, int screenHeight);
    // Applies the rule to a local position (world units) and scale; false leaves both as they
    // were.
    static bool Apply(Kind kind, int screenWidth, int screenHeight, Vec3& localPosition,
                      Vec3& localScale);
};
