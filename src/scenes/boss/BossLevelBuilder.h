#pragma once

class Scene;
struct LevelDefinition;

// Builds what a level's "boss" section adds to the level scene: the Battle object with its
// clock, the bosses with their bodies and fights, their appearances, the sequence of three,
// the thunder pickups and the health bar. A level without the section gets nothing.
namespace BossLevelBuilder {
void Build(Scene& scene, const LevelDefinition& level);
}
