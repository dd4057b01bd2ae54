/*
 * Follows one chain: each unpaused frame it moves to that path's hole and hands the front distance
 * to Measure, which picks the shade and starts or clears the smoke. Draw shows the stored shade.
 * `smokes` also serves as the memory of a warning: while it holds a live puff, no new one sounds.
 */
#include "boss/obstacle/HoleIndicator.h"

#include <algorithm>
#include <string>

#include "boss/battle/BattleClock.h"
#include "boss/obstacle/HoleShade.h"
#include "chain/Chain.h"
#include "chain/level/LevelScope.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelPlay.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiLayers.h"

void HoleIndicator::Update() {
    const BattleClock* clock = BattleClock::Of(scene());
    if (!clock || clock->Paused()) return;
    const LevelPlay* level = LevelPlay::In(scene());
    if (!level || path >= level->chains.size()) return;
    const Chain* chain = level->chains[path].Get();
    // With no chain to measure, the last shade and smoke stay as they are.
    if (!chain) return;
    if (chain->path().IsWalkable()) object().SetPosition(chain->path().Hole());
    Measure(chain->FrontDistanceToHole());
}

void HoleIndicator::Measure(float d) {
    distance = d;
    shade = HoleShade::For(distance);
    // Puffs already gone are dropped first, or their empty refs would keep the list filled and
    // hold back the next warning.
    std::erase_if(smokes, [](const Ref<Object>& s) { return !s.Get(); });
    if (distance < kSmokeDistance && smokes.empty()) {
        if (Sound* player = Sound::Of(engine()))
            player->Play(Sound::Effect::NearHole, Sound::kGameVolume);
        ++warnings;
        PuffSmoke();
        // Decided only as the warning starts: a first measure of 2 gives two puffs, but a ball
        // that set it off at 8 and rolls on to 2 adds none while that puff lives.
        if (distance < kSecondSmokeDistance) PuffSmoke();
    } else if (distance >= kSmokeDistance && !smokes.empty()) {
        // Every puff goes, not only the last one made.
        ClearSmoke();
    }
}

void HoleIndicator::PuffSmoke() {
    const TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (!registry || !registry->holeSmoke) return;
    Vec3 at = object().Position() + kSmokeOffset;
    smokes.emplace_back(&scene().Instantiate(registry->holeSmoke, at));
}

void HoleIndicator::ClearSmoke() {
    for (auto& s : smokes) {
        if (Object* o = s.Get()) scene().Destroy(*o);
    }
    smokes.clear();
}

void HoleIndicator::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    // Over the hole's own picture, under the balls that roll into it.
    at.z = 0.49f;
    out.Sprite(TextureId::Named("obstacles_hole_shade_" + std::to_string(shade)), at,
               {kSize, kSize}, 0, {}, UiLayers::kField);
}
