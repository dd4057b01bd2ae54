/*
 * Polls a source on each update, stores the reading, and draws the stored values as a plate, a
 * fill and an optional label.
 */
#include "boss/fight/FillBar.h"

#include <algorithm>

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

float FillBar::FillOf(float value, float maximum) {
    if (maximum <= 0) return 1;
    return std::clamp(value / maximum, 0.f, 1.f);
}

void FillBar::Update() {
    if (!source) return;
    std::optional<Reading> r = source();
    // No reading leaves the visibility alone too, while a reading marked as not present hides the
    // bar.
    if (!r) return;
    visible_ = r->present;
    // Away, the bar keeps the values it showed last.
    if (!r->present) return;
    shown = r->value;
    shownMaximum = r->maximum;
    if (r->anchor) object().SetPosition(*r->anchor);
}

void FillBar::Draw(DrawList& out) const {
    if (!visible_) return;
    const Vec3 centre = object().Position();
    const float fill = Fill();
    out.Rect(centre, {width + 0.08f, height + 0.08f}, Color(30, 10, 20, 220), UiLayers::kHud,
             height * 0.5f);
    if (fill > 0) {
        // The rectangle is placed by its centre, so the fill is shifted to keep its left end
        // fixed: width 3.2 at fill 0.25 gives a strip 0.8 wide, centred 0.4 from the left end.
        const Vec3 left = centre - Vec3(width * 0.5f, 0);
        out.Rect(left + Vec3(width * fill * 0.5f, 0), {width * fill, height}, fillColor,
                 UiLayers::kHud, height * 0.5f);
    }
    if (!label.empty()) {
        out.Text(label, centre + Vec3(0, height * 0.5f + 0.14f), 0.2f, Color(250, 235, 235),
                 TextAlign::Center, UiLayers::kHud);
    }
}
