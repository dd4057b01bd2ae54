#pragma once
#include "platform/Template.h"

struct TemplateRegistry;

// Recipes for the effects of exploding balls, special balls and ice: blasts, colour bursts,
// reveals and ice cracks. Each kind has its own colours and size so a player can tell what
// happened.
class EffectTemplates {
public:
    // A ball of a group going off.
    static Template SphereExplosion();
    static Template BombExplosion();
    static Template ColorExplosion();
    static Template HiddenExplosion();
    static Template GhostExplosion();
    static Template TimeBombExplosion();
    // Ice breaking, by the layers left after the break (0 = the last layer shattered).
    static Template BreakIce(int layersLeft);

    // Fills the registry's effect fields that these recipes serve.
    static void Fill(TemplateRegistry& registry);
};
