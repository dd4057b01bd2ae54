#pragma once

class Scene;
struct LevelDefinition;

// The chain part of a level scene: the template registry (when the scene has none yet) and
// one chain controller per path, numbered from 0. The level play controller does the same
// when it starts a level; the watch run and the tests use this directly.
class ChainScene {
public:
    static void Build(Scene& scene, const LevelDefinition& level);
};
