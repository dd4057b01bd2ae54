/*
 * Builds templates whose functions carry copies of what they need from the definition, so they can
 * still make objects after it has changed or gone.
 */
#include "chain/level/LevelTemplates.h"

#include <string>

#include "chain/level/LevelBackground.h"
#include "chain/level/LevelDefinition.h"
#include "chain/path/LevelPaths.h"
#include "chain/path/PathNodes.h"
#include "platform/Object.h"

Template LevelTemplates::Background(const LevelDefinition& level) {
    // A level without a quad gets "bg_0" here.
    TextureId picture = TextureId::Named("bg_" + std::to_string(level.quad.value_or(0)));
    return {"Quad", [picture](Object& o) {
                o.tag = "Quad";
                o.AddComponent<LevelBackground>(picture);
            }};
}

Template LevelTemplates::PathsOf(const LevelDefinition& level) {
    std::vector<std::vector<Vec3>> nodeLists = level.paths;
    return {"Paths", [nodeLists](Object& o) {
                o.tag = "Paths";
                o.AddComponent<LevelPaths>();
                // One component per list, added in the definition's order.
                for (const auto& nodes : nodeLists) {
                    o.AddComponent<PathNodes>(nodes);
                }
            }};
}
