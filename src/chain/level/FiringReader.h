#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "chain/level/FiringSection.h"

class JsonFieldReader;

// Reads a boss's "firing" list and the projectile templates in it, reporting every problem
// through the level's reader.
namespace FiringReader {
inline constexpr float kMaxDistance = 30;
inline constexpr float kMaxGap = 10;
inline constexpr int kMaxCount = 20;
inline constexpr float kMaxGunOffset = 2;
inline constexpr float kMaxShotSpeed = 20;
// The shortest cycle a routine may have, so no boss floods the field.
inline constexpr float kShortestCycle = 0.5f;

// `levelShotSpeed` is the speed an "arms" appearance gives the level (0: none); shots that fly
// at the level's speed need it or a speed of their own.
std::vector<FiringSpec> Read(JsonFieldReader& in, const nlohmann::json& list,
                             const std::string& path, float levelShotSpeed);
// One template, for any part of a boss that fires.
ShotSpec ReadShot(JsonFieldReader& in, const nlohmann::json& shot, const std::string& path,
                  float levelShotSpeed);
// The spawner kind whose distance a routine borrows, or none when it has its own.
const char* SpawnerFor(FiringKind kind);
// The seconds one turn of the routine's loop takes at the least.
float ShortestCycle(const FiringSpec& firing);
}  // namespace FiringReader
