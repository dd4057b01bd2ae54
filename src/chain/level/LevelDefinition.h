#pragma once
#include <optional>
#include <string>
#include <vector>

#include "chain/level/AimMode.h"
#include "chain/level/BossSection.h"
#include "chain/level/GadgetSection.h"
#include "chain/level/HudLayout.h"
#include "chain/level/ItemDropRules.h"
#include "chain/level/Wave.h"
#include "platform/Vec3.h"

// One level: how the chains roll, which waves enter, where the launcher stands and the paths.
struct LevelDefinition {
    float speed = 0.5f;
    int numPaths = 1;
    int maxSameBalls = 4;
    int sameColourWeight = 200;
    ItemDropRules itemConfig;
    int colourCount = 5;
    std::vector<Wave> waves;
    AimMode shooterType = AimMode::Rotate;
    Vec3 launcherPosition;
    // Background picture "bg_<quad>"; a level whose file names none shows its chapter's.
    std::optional<int> quad;
    // Control nodes of each path in world units, entry first, hole last.
    std::vector<std::vector<Vec3>> paths;
    int score = 2000;
    GadgetSection gadgets;
    // The levels above which the launcher takes its next grade; the last is never reached.
    std::vector<int> levelCannon = {8, 16, 24};
    // Boss levels only: who is fought and how.
    std::optional<BossSection> boss;
    // Where the loader found room for the HUD, so the level screen lays it out without a second
    // search; empty for a level made in code.
    std::optional<HudLayout::Result> hudLayout;
};
