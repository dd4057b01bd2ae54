#pragma once
#include <vector>

#include "chain/balls/BallKind.h"
#include "platform/Template.h"
#include "platform/TextureId.h"

struct TemplateRegistry;

// Recipes for balls of every kind and for the pictures that travel with them. The level scene
// and the tests fill the registry from here, so both make the same balls.
class BallTemplates {
public:
    // Trigger radius: a touch more than a ball's radius, so neighbours in a chain overlap.
    static constexpr float kTriggerRadius = 0.27f;
    // Guide ball speeds for one and for two paths (two paths are shorter).
    static constexpr float kTraceSpeedOnePath = 6.5f;
    static constexpr float kTraceSpeedTwoPaths = 5.0f;

    static Template ForKind(BallKind kind);
    static Template ColorChanger(int colorNumber);
    static Template Guide(float speed);
    static Template Shadow();
    static Template IceCover();
    // The picture of a kind ("ball_3", "ball_hidden", ...).
    static TextureId Picture(BallKind kind);
    // One per colour, then black, then hidden.
    static std::vector<TextureId> Materials();
    // Ice over 1 to 4 layers.
    static std::vector<TextureId> IcePictures();

    // Fills every ball, shadow, ice and guide field of the registry.
    static void Fill(TemplateRegistry& registry);
};
