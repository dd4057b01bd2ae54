#pragma once

class BattleClock;
class Scene;
struct LevelDefinition;

// Builds the obstacle parts of a level's boss section: its spawners with their crates,
// barrels, slabs and gunners, its blinking walls, and a hole indicator over every path's hole.
namespace ObstacleBuilder {
void Build(Scene& scene, const LevelDefinition& level, BattleClock& clock);
}
