/*
 * Hands a look's timings to the skeleton under each animation's name, and lists the textures the
 * look draws.
 */
#include "boss/body/RigDefinition.h"

#include <algorithm>

#include "platform/SkeletonAnimation.h"

void RigDefinition::SetDurations(SkeletonAnimation& body) const {
    for (const BossAnimationRow& row : kBossAnimations) {
        body.SetDuration(row.name, Duration(row.animation));
    }
}

std::vector<std::string> RigDefinition::Textures() const {
    std::vector<std::string> out;
    auto add = [&](const std::string& name) {
        // Parts may share a picture, so a name is added only the first time it comes up.
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    };
    for (const RigPart& p : parts) {
        add(p.texture);
        if (p.flashes) add(p.texture + "_flash");
    }
    return out;
}
