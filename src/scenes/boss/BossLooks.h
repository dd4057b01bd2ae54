#pragma once
#include <string_view>
#include <vector>

#include "boss/body/RigDefinition.h"

// Every boss look, one row each: "golem", "frost", "voidEye", "stormBeetle", "mech" for the
// bosses and "imp" for the pop-up minions. Their pictures come from BossArt.
namespace BossLooks {
const std::vector<RigDefinition>& All();
// None for a name that is not a look.
const RigDefinition* Find(std::string_view look);
}  // namespace BossLooks
