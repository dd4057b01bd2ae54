#pragma once
#include <nlohmann/json_fwd.hpp>

#include "chain/level/BossSection.h"

class JsonFieldReader;
struct LevelDefinition;

// Reads a level file's "boss" section, reporting every problem through the level's reader.
// The level's launcher and holes must already be read: bosses and pickups keep clear of them.
namespace BossSectionReader {
inline constexpr int kMaxLives = 999;
inline constexpr float kMaxAppearanceTime = 600;
inline constexpr float kMaxShotSpeed = 20;
inline constexpr float kPickupRadius = 0.35f;
BossSection Read(JsonFieldReader& in, const nlohmann::json& section, const LevelDefinition& level);
}  // namespace BossSectionReader
