/*
 * Describes the game's burst effects as templates and stores them in a registry. Each builder
 * fills in a Burst::Style and hands it to BurstOf; fields it leaves alone keep the defaults in
 * Burst.h. Instantiating a template adds a Burst, which draws the style and removes its object
 * once the duration has passed.
 */
#include "chain/special/EffectTemplates.h"

#include <string>

#include "chain/balls/TemplateRegistry.h"
#include "chain/special/Burst.h"
#include "platform/Object.h"

namespace {

constexpr int kIceLayers = 4;

// The style is captured by value, so the template stays valid after the builder's local is gone
// and each copy starts from the same settings.
Template BurstOf(std::string name, Burst::Style style) {
    return {std::move(name), [style](Object& o) { o.AddComponent<Burst>(style); }};
}

}  // namespace

Template EffectTemplates::SphereExplosion() {
    Burst::Style s;
    s.color = Color(255, 236, 170);
    s.flash = Color(255, 248, 220);
    s.reach = 0.65f;
    s.sparks = 8;
    s.sparkSize = 0.12f;
    s.duration = 0.45f;
    return BurstOf("SphereExplosion", s);
}

// Reaches twice as far as SphereExplosion. Its 0.7 seconds run out before the 2 seconds
// ContactRules allows for obstacle blasts.
Template EffectTemplates::BombExplosion() {
    Burst::Style s;
    s.color = Color(255, 120, 30);
    s.flash = Color(255, 230, 140);
    s.reach = 1.3f;
    s.sparks = 16;
    s.sparkSize = 0.24f;
    s.duration = 0.7f;
    return BurstOf("BombExplosion", s);
}

// Sets no color: the sparks take the rainbow colours, while the ring still uses the default white.
Template EffectTemplates::ColorExplosion() {
    Burst::Style s;
    s.flash = Color(255, 255, 255);
    s.reach = 0.55f;
    s.sparks = 12;
    s.duration = 0.5f;
    s.rainbow = true;
    return BurstOf("ColorExplosion", s);
}

Template EffectTemplates::HiddenExplosion() {
    Burst::Style s;
    s.color = Color(190, 120, 255);
    s.flash = Color(235, 215, 255);
    s.reach = 0.45f;
    s.sparks = 8;
    s.duration = 0.6f;
    return BurstOf("HiddenExplosion", s);
}

Template EffectTemplates::GhostExplosion() {
    Burst::Style s;
    s.color = Color(200, 235, 255);
    s.flash = Color(240, 250, 255);
    s.reach = 0.8f;
    s.sparks = 12;
    s.sparkSize = 0.2f;
    s.duration = 0.8f;
    return BurstOf("GhostExplosion", s);
}

Template EffectTemplates::TimeBombExplosion() {
    Burst::Style s;
    s.color = Color(240, 60, 40);
    s.flash = Color(255, 200, 80);
    s.reach = 1.0f;
    s.sparks = 14;
    s.sparkSize = 0.22f;
    s.duration = 0.7f;
    return BurstOf("Bomtime", s);
}

// Expects 0 to kIceLayers - 1. With 0 left the reach is 0.83 with 12 sparks; with 3 left it is
// 0.47 with 6.
Template EffectTemplates::BreakIce(int layersLeft) {
    Burst::Style s;
    s.color = Color(200, 240, 255);
    s.flash = Color(235, 250, 255);
    // The last layer shatters widest; a layer that leaves ice behind only cracks.
    s.reach = 0.35f + 0.12f * static_cast<float>(kIceLayers - layersLeft);
    s.sparks = 4 + 2 * (kIceLayers - layersLeft);
    s.sparkSize = 0.12f;
    s.duration = 0.9f;
    s.picture = TextureId::Named("ice_crack");
    s.pictureSize = 0.6f;
    return BurstOf("BreakIce" + std::to_string(layersLeft), s);
}

void EffectTemplates::Fill(TemplateRegistry& r) {
    r.ballExplosion = SphereExplosion();
    r.bombExplosion = BombExplosion();
    r.colorExplosion = ColorExplosion();
    r.hiddenExplosion = HiddenExplosion();
    r.ghostExplosion = GhostExplosion();
    r.timeBombExplosion = TimeBombExplosion();
    // Emptied first so that filling again does not append a second set. The push order makes the
    // index equal the number of layers left.
    r.breakIceFx.clear();
    for (int left = 0; left < kIceLayers; ++left) {
        r.breakIceFx.push_back(BreakIce(left));
    }
}
