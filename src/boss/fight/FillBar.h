#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vec3.h"

// A bar on the HUD filled by value / maximum: a boss's health, an ice bomb's fuse. The fill is kept
// within 0..1, so lives below zero show an empty bar, never a reversed one, and a bar whose maximum
// is not known yet (the fight has not started) shows full.
class FillBar : public Component {
public:
    struct Reading {
        float value = 0;
        float maximum = 0;
        // False while there is nothing to show (no boss on the field yet, or it is away).
        bool present = true;
        // Where the bar stands, when it follows something on the field.
        std::optional<Vec3> anchor;
    };
    using Source = std::function<std::optional<Reading>()>;

    static float FillOf(float value, float maximum);

    // No reading, or one of a boss that is away, keeps the values shown last.
    Source source;
    std::string label;
    float width = 3.2f, height = 0.2f;
    Color fillColor = Color(225, 60, 70);

    void Update() override;
    void Draw(DrawList& out) const override;

    float Fill() const { return FillOf(shown, shownMaximum); }
    bool Visible() const { return visible_; }

    float shown = 0;
    float shownMaximum = 0;

private:
    bool visible_ = false;
};
