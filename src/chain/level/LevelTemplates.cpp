#include "chain/level/LevelTemplates.h"

#include <string>

#include "chain/level/Attacks.h"
#include "chain/level/LevelBackground.h"
#include "chain/path/PathNodes.h"
#include "chain/path/Paths.h"
#include "platform/Object.h"

Template LevelTemplates::Quad(const Attacks& level) {
    TextureId picture = TextureId::Named("bg_" + std::to_string(level.quad));
    return {"Quad", [picture](Object& o) {
                o.tag = "Quad";
                o.AddComponent<LevelBackground>(picture);
            }};
}

Template LevelTemplates::PathsOf(const Attacks& level) {
    std::vector<std::vector<Vec3>> nodeLists = level.paths;
    return {"Paths", [nodeLists](Object& o) {
                o.tag = "Paths";
                o.AddComponent<Paths>();
                for (const auto& nodes : nodeLists) {
                    o.AddComponent<PathNodes>(nodes);
                }
            }};
}
