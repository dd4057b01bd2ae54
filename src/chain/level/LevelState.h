#pragma once
#include "chain/ColourTally.h"
#include "chain/balls/TemplateRegistry.h"
#include "chain/level/ChainEvents.h"
#include "chain/level/LevelDefinition.h"
#include "chain/level/PlayState.h"
#include "chain/special/ContactRules.h"
#include "platform/Ref.h"

class Chain;
class LevelPaths;

// What lives for one level scene and is shared by its parts: each scene has its own, so two
// levels can run side by side in one process.
class LevelState {
public:
    // The level being played, as its file describes it.
    LevelDefinition definition;
    // The colours on the field, counted ball by ball.
    ColourTally colours;
    ChainEvents events;
    // What a ball does when it meets a special ball or a tagged object; the level's builders
    // and chains add the rules their objects need.
    ContactRules contacts;
    PlayState play;
    // The templates and pictures the level's parts make their objects from.
    TemplateRegistry templates;

    // The paths the chains walk: the level's path object, the last one made when it wakes.
    Ref<LevelPaths> paths;
    // The chain made last; the chain effects' timers belong to it, so they end with the level.
    Ref<Chain> lastChain;
    // When the current wave's delay began. One for all paths, so a wave starting on one path
    // restarts the wait of the other.
    float waveDelayStart = 0;
    // The pause effect holds every path's heads until it ends.
    bool chainsPaused = false;
    float pauseEnds = 0;
    // What boss fights count down: black groups exploded and ice covers broken.
    int blackGroupsLeft = 0;
    int iceCoversLeft = 0;
};
