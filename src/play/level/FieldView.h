#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include "chain/balls/BallKind.h"
#include "chain/level/AimMode.h"
#include "platform/Vec3.h"
#include "play/level/BattleView.h"

// What a player sees of the field at one moment: the balls of each chain with where they are
// heading, and the launcher with its two balls. The bot plans its shots on this alone.
struct FieldView {
    struct BallView {
        Vec3 position;
        Vec3 velocity;  // as observed over the last frame
        BallKind kind = BallKind::Red;
        // Touching the ball before it in the list (nearer the hole): same segment.
        bool linkedToFront = false;
        // Path left to the hole, along the path.
        float distanceToHole = 0;
        int iceLayer = 0;
    };
    struct ChainView {
        std::vector<BallView> balls;  // from the hole towards the entry
    };

    std::vector<ChainView> chains;
    Vec3 cannon;
    AimMode mode = AimMode::Rotate;
    float flightSpeedFactor = 1;
    // How far ahead of the carrier the current ball starts, along the aim.
    float launchOffset = 0;
    BallKind current = BallKind::Red;
    bool hasNext = false;
    BallKind next = BallKind::Red;
    // Whether a shot that touches a ghost or a time bomb removes it (the game's rules say so
    // once those balls have their effects).
    bool shotsClearBlockers = false;
    // Half extents of the visible field.
    float halfWidth = 5.68f, halfHeight = 3.2f;
    // The HUD's buttons and panels on screen: a press there belongs to them, not to the
    // launcher.
    struct Box {
        Vec3 centre, half;
        bool Contains(Vec3 p) const {
            return std::fabs(p.x - centre.x) <= half.x && std::fabs(p.y - centre.y) <= half.y;
        }
    };
    std::vector<Box> controls;

    // The level's gadgets, as the HUD and the field show them.
    struct Gadgets {
        bool ultimate = false;
        bool ultimateCharged = false;
        Vec3 ultimateButton;
        // A clock that loses the level when it runs out, and its seconds left.
        bool clockLoses = false;
        int secondsLeft = 0;
        std::vector<Vec3> timeBonuses;
        // An ice bomb whose fuse burns now: a shot at its body defuses it.
        std::optional<Vec3> iceBomb;
        float iceBombFuseLeft = 0;
    } gadgets;
    // The boss fight, on boss levels.
    BattleView battle;
};
