/*
 * Describes each look as a list of picture parts with sizes, places and movement settings. One
 * function per look fills a RigDefinition: Piece makes a plain part, and Sided and Unlit return
 * changed copies of it, so the calls can be nested. All builds the whole list once, and Find
 * searches it by name. Positions have y pointing up and x to the right, with the body at or near
 * the origin.
 */
#include "scenes/boss/BossLooks.h"

#include <cmath>
#include <string>

namespace {
constexpr float kPi = 3.14159265f;

using Durations = std::array<float, kBossAnimationCount>;

// idle, hello, trungdan, die, shoot, shoott, shootp, caution, bienmat, hienra
constexpr Durations kHeavy = {2.6f, 1.4f, 0.55f, 2.0f, 0.6f, 0.6f, 0.6f, 1.0f, 0.8f, 0.8f};
// Shared by frost, voidEye, stormBeetle and mech; the golem alone uses kHeavy.
constexpr Durations kLight = {2.0f, 1.2f, 0.45f, 2.0f, 0.5f, 0.5f, 0.5f, 1.0f, 0.8f, 0.8f};
// For the imp, whose clips are shorter than a boss's except for caution, which lasts 1 second in
// all three sets.
constexpr Durations kQuick = {1.2f, 0.8f, 0.35f, 1.0f, 0.4f, 0.4f, 0.4f, 1.0f, 0.6f, 0.6f};

// The look's name becomes part of the picture's name: "golem" and "fist" give "boss_golem_fist".
// Renaming a look therefore changes which textures it asks for.
std::string Tex(const char* look, const char* part) {
    return std::string("boss_") + look + "_" + part;
}

// Sets only role, texture, place and size; phase, turn, side, reach, pivot and flashes keep
// RigPart's defaults until the caller changes them.
RigPart Piece(PartRole role, const char* look, const char* part, Vec3 at, Vec3 size) {
    RigPart p;
    p.role = role;
    p.texture = Tex(look, part);
    p.at = at;
    p.size = size;
    return p;
}
// `side` is -1 for left, 1 for right and 0 for a part in the middle, which is not mirrored. Only
// the width is flipped here, so callers must pass `at` and `pivot` with the sign already worked
// in.
RigPart Sided(RigPart p, float side, float reach, Vec3 pivot = {}) {
    p.side = side;
    p.reach = reach;
    p.pivot = pivot;
    // Pictures are drawn for the right-hand side; the left one is mirrored.
    if (side < 0) p.size.x = -p.size.x;
    return p;
}
RigPart Unlit(RigPart p) {
    p.flashes = false;
    return p;
}

RigDefinition Golem() {
    RigDefinition d{"golem", 0.75f, kHeavy, {}};
    d.parts.push_back(Piece(PartRole::Body, "golem", "body", {0, 0}, {1.75f, 1.75f}));
    for (float side : {-1.f, 1.f}) {
        RigPart eye = Piece(PartRole::Eye, "golem", "eye", {side * 0.24f, -0.05f}, {0.3f, 0.3f});
        // The right eye gets a slightly different phase, so the pair is not exactly in step.
        eye.phase = side > 0 ? 0.04f : 0;
        d.parts.push_back(eye);
    }
    for (float side : {-1.f, 1.f}) {
        // The pivot's x has the opposite sign to the fist's place: the right fist at 0.86 has its
        // pivot at -0.3, the left one at -0.86 has 0.3.
        d.parts.push_back(
            Sided(Piece(PartRole::Limb, "golem", "fist", {side * 0.86f, -0.28f}, {0.66f, 0.66f}),
                  side, 0.35f, {-side * 0.3f, 0.18f}));
    }
    return d;
}

RigDefinition Frost() {
    RigDefinition d{"frost", 0.75f, kLight, {}};
    d.parts.push_back(Unlit(Piece(PartRole::Glow, "frost", "glow", {0, 0}, {2.3f, 2.3f})));
    d.parts.push_back(Piece(PartRole::Body, "frost", "body", {0, 0}, {1.7f, 1.7f}));
    for (float side : {-1.f, 1.f}) {
        d.parts.push_back(
            Piece(PartRole::Eye, "frost", "eye", {side * 0.16f, 0.04f}, {0.26f, 0.26f}));
    }
    for (int i = 0; i < 4; ++i) {
        RigPart shard = Piece(PartRole::Orbiter, "frost", "shard", {0, 0}, {0.3f, 0.45f});
        // Phases 0, 0.25, 0.5 and 0.75 space the four shards evenly.
        shard.phase = i * 0.25f;
        shard.reach = 1.05f;
        d.parts.push_back(shard);
    }
    return d;
}

RigDefinition VoidEye() {
    RigDefinition d{"voidEye", 0.75f, kLight, {}};
    for (int i = 0; i < 5; ++i) {
        // The angles are -150, -120, -90, -60 and -30 degrees, a fan below the body that is
        // symmetrical about straight down.
        const float deg = -150 + i * 30.f, a = deg * kPi / 180;
        const Vec3 dir{std::cos(a), std::sin(a)};
        RigPart t = Piece(PartRole::Tentacle, "voidEye", "tentacle", dir * 0.97f, {0.34f, 0.85f});
        // Turns run from -60 to 60, so the middle tentacle, at -90 degrees, is drawn upright with
        // a turn of 0.
        t.turn = deg + 90;
        // Points back towards the body by 0.42, just under half the picture's length of 0.85,
        // which is close to its inner end.
        t.pivot = dir * -0.42f;
        // The first two tentacles count as left; the middle one falls on the right with the last
        // two.
        t.side = deg < -90 ? -1.f : 1.f;
        t.phase = i * 0.2f;
        d.parts.push_back(t);
    }
    d.parts.push_back(Piece(PartRole::Body, "voidEye", "body", {0, 0}, {1.7f, 1.7f}));
    d.parts.push_back(Piece(PartRole::Eye, "voidEye", "eye", {0, 0.04f}, {1.0f, 0.75f}));
    RigPart pupil = Piece(PartRole::Pupil, "voidEye", "pupil", {0, 0.04f}, {0.42f, 0.42f});
    pupil.reach = 0.16f;
    d.parts.push_back(pupil);
    return d;
}

RigDefinition StormBeetle() {
    RigDefinition d{"stormBeetle", 0.75f, kLight, {}};
    for (float side : {-1.f, 1.f}) {
        for (int k = 0; k < 3; ++k) {
            RigPart leg = Sided(Piece(PartRole::Leg, "stormBeetle", "leg",
                                      {side * 0.8f, 0.32f - k * 0.32f}, {0.55f, 0.31f}),
                                side, 0, {-side * 0.23f, 0});
            // From top to bottom the right legs turn 25, 0 and -25 degrees, and the left legs take
            // the opposite signs.
            leg.turn = side * (25 - k * 25.f);
            // Left legs get 0, 1/3 and 2/3, right legs 1/6, 1/2 and 5/6, so no two of the six
            // share a phase.
            leg.phase = (k + (side > 0 ? 0.5f : 0)) / 3;
            d.parts.push_back(leg);
        }
    }
    for (float side : {-1.f, 1.f}) {
        RigPart antenna =
            Piece(PartRole::Antenna, "stormBeetle", "antenna", {side * 0.24f, 0.98f}, {0.3f, 0.6f});
        antenna.turn = -side * 18;
        // Set directly and not through Sided, so the left antenna's picture is not mirrored.
        antenna.side = side;
        antenna.pivot = {-side * 0.09f, -0.28f};
        antenna.phase = side > 0 ? 0.5f : 0;
        d.parts.push_back(antenna);
    }
    d.parts.push_back(Piece(PartRole::Body, "stormBeetle", "shell", {0, -0.05f}, {1.7f, 1.7f}));
    d.parts.push_back(Piece(PartRole::Body, "stormBeetle", "head", {0, 0.7f}, {0.62f, 0.46f}));
    for (float side : {-1.f, 1.f}) {
        d.parts.push_back(
            Piece(PartRole::Eye, "stormBeetle", "eye", {side * 0.15f, 0.74f}, {0.15f, 0.15f}));
    }
    return d;
}

RigDefinition Mech() {
    RigDefinition d{"mech", 0.75f, kLight, {}};
    d.parts.push_back(Unlit(Piece(PartRole::Glow, "mech", "thrust", {0, -0.72f}, {1.0f, 0.75f})));
    d.parts.push_back(
        Sided(Piece(PartRole::Gun, "mech", "barrel", {0, -0.55f}, {0.32f, 0.64f}), 0, 0.14f));
    for (float side : {-1.f, 1.f}) {
        d.parts.push_back(Sided(
            Piece(PartRole::Gun, "mech", "gun", {side * 0.8f, -0.2f}, {0.38f, 0.5f}), side, 0.1f));
    }
    d.parts.push_back(Piece(PartRole::Body, "mech", "hull", {0, 0}, {1.7f, 1.38f}));
    d.parts.push_back(Piece(PartRole::Eye, "mech", "eye", {0, 0.1f}, {0.6f, 0.22f}));
    d.parts.push_back(Unlit(Piece(PartRole::Lamp, "mech", "lamp", {0, 0.7f}, {0.34f, 0.34f})));
    d.parts.push_back(
        Unlit(Sided(Piece(PartRole::Muzzle, "mech", "muzzle", {0, -0.94f}, {0.45f, 0.45f}), 0, 0)));
    // These share the side guns' x. A gun centred at -0.2 and 0.5 tall ends at -0.45, so a muzzle
    // at -0.5 sits just past its lower end; move the two together.
    for (float side : {-1.f, 1.f}) {
        d.parts.push_back(Unlit(
            Sided(Piece(PartRole::Muzzle, "mech", "muzzle", {side * 0.8f, -0.5f}, {0.36f, 0.36f}),
                  side, 0)));
    }
    return d;
}

// The look ObstacleBuilder gives its minions. Its one gun hangs to the right, yet has side 0, as
// do the mech's middle barrel and muzzle.
RigDefinition Imp() {
    RigDefinition d{"imp", 0.45f, kQuick, {}};
    d.parts.push_back(Piece(PartRole::Body, "imp", "body", {0, 0}, {1.2f, 1.2f}));
    for (float side : {-1.f, 1.f}) {
        d.parts.push_back(
            Piece(PartRole::Eye, "imp", "eye", {side * 0.12f, 0.02f}, {0.15f, 0.15f}));
    }
    d.parts.push_back(
        Sided(Piece(PartRole::Gun, "imp", "gun", {0.34f, -0.2f}, {0.28f, 0.42f}), 0, 0.08f));
    d.parts.push_back(Unlit(
        Sided(Piece(PartRole::Muzzle, "imp", "muzzle", {0.34f, -0.44f}, {0.3f, 0.3f}), 0, 0)));
    return d;
}
}  // namespace

const std::vector<RigDefinition>& BossLooks::All() {
    // Built on the first call and never changed afterwards, so the pointers Find returns into it
    // stay valid.
    static const std::vector<RigDefinition> looks = {Golem(),       Frost(), VoidEye(),
                                                     StormBeetle(), Mech(),  Imp()};
    return looks;
}

const RigDefinition* BossLooks::Find(std::string_view look) {
    for (const RigDefinition& d : All()) {
        if (d.look == look) return &d;
    }
    return nullptr;
}
