#pragma once
#include <array>
#include <string>
#include <vector>

#include "boss/body/BossAnimation.h"
#include "platform/Vec3.h"

class SkeletonAnimation;

// What a part of a boss does when the body moves; its poses follow from the role.
enum class PartRole {
    Body,      // the main mass; only the whole-body pose moves it
    Eye,       // blinks, squints when hit, closes when it dies or vanishes
    Pupil,     // looks towards the look-at point, `reach` far at most
    Limb,      // a fist or claw: sways, punches `reach` forward, waves hello
    Gun,       // recoils `reach` when its side fires; side 0 fires on "shoot"
    Muzzle,    // a flash in front of the gun of the same side while it fires
    Orbiter,   // circles the body at `reach`, spaced by `phase`
    Tentacle,  // waves about its pivot
    Antenna,   // sways and flickers
    Leg,       // scuttles about its pivot
    Lamp,      // a warning light: pulses, blinks fast on "caution"
    Glow,      // a soft light: breathes, swells on "shoot" and "caution"
};

// One picture of a look, placed for the look's own radius.
struct RigPart {
    PartRole role = PartRole::Body;
    std::string texture;
    Vec3 at;              // centre, relative to the body's centre, in world units
    Vec3 size{1, 1};      // world units; a negative width mirrors the picture
    float turn = 0;       // degrees the picture is turned at rest
    Vec3 pivot;           // what the part turns about, relative to its centre
    float side = 0;       // -1 left, +1 right, 0 middle
    float phase = 0;      // 0..1, staggers the parts of one role
    float reach = 0;      // how far the role's motion goes, in world units
    bool flashes = true;  // whether a hit lays the white silhouette over it
};

// A boss look: its parts, back to front, and how long each animation runs.
struct RigDefinition {
    std::string look;
    float radius = 0.75f;  // the body radius the parts are laid out for
    std::array<float, kBossAnimationCount> durations{};
    std::vector<RigPart> parts;

    float Duration(BossAnimation a) const { return durations[static_cast<size_t>(a)]; }
    // Tells the body's timing layer how long each animation of this look runs.
    void SetDurations(SkeletonAnimation& body) const;
    // Every texture the look draws, with the flash silhouettes.
    std::vector<std::string> Textures() const;
};
