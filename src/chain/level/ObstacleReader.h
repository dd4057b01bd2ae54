#pragma once
#include <nlohmann/json_fwd.hpp>

#include "chain/level/BossSection.h"

class JsonFieldReader;
struct LevelDefinition;

// Reads the obstacle parts of a level's "boss" section: "spawners", "blinkingObstacles" and
// "holeIndicator", reporting every problem through the level's reader.
namespace ObstacleReader {
inline constexpr float kShortestInterval = 0.25f;
inline constexpr float kLongestInterval = 60;
inline constexpr float kFastestSlide = 10;
inline constexpr float kLongestDistance = 30;
// How far past the field's edge a slider may still travel before it is gone.
inline constexpr float kFarthestSlide = 8;
inline constexpr float kFarthestRise = 5;
// `levelShotSpeed` is the speed an "arms" appearance gives the level (0: none), for the
// gunners' shots.
void Read(JsonFieldReader& in, const nlohmann::json& section, const LevelDefinition& level,
          float levelShotSpeed, BossSection& out);
}  // namespace ObstacleReader
