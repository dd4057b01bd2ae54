/*
 * Feeds each chain's remaining distance to the HoleApproach at the same index, then draws from the
 * nearness it keeps. Update runs only during play, while Draw needs just the level, so a hole that
 * was near keeps pulsing after play ends.
 */
#include "play/level/HoleWarning.h"

#include <cmath>

#include "chain/Chain.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "play/level/LevelPlay.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kHoleRadius = 0.45f;
}  // namespace

void HoleWarning::Update() {
    LevelPlay* level = LevelPlay::In(scene());
    if (!level || level->status != LevelPlay::Status::Playing) return;
    const auto& controllers = level->chains;
    // Resizing keeps the existing entries, so their armed state carries over between steps; added
    // ones start armed.
    paths_.resize(controllers.size());
    for (size_t i = 0; i < controllers.size(); ++i) {
        const Chain* path = controllers[i].Get();
        if (!path) continue;
        if (!paths_[i].Update(path->FrontDistanceToHole())) continue;
        ++warnings;
        if (Sound* player = Sound::Of(engine()))
            player->Play(Sound::Effect::Warning, Sound::kGameVolume);
    }
}

void HoleWarning::Draw(DrawList& out) const {
    LevelPlay* level = LevelPlay::In(scene());
    if (!level) return;
    const float phase = static_cast<float>(engine().Time()) * kPulsesPerSecond * kTwoPi;
    // Maps the sine to 0..1, so the radius factor below runs from 1.05 to 1.3 and the opacity from
    // 0.25 to 0.6.
    const float beat = 0.5f + 0.5f * std::sin(phase);
    for (size_t i = 0; i < paths_.size() && i < level->chains.size(); ++i) {
        const Chain* path = level->chains[i].Get();
        if (!paths_[i].IsNear() || !path || path->path().Waypoints().empty()) continue;
        Vec3 hole = path->path().Hole();
        // A red glow that swells and fades round the hole, behind it and the balls.
        hole.z = 0.52f;
        out.Circle(hole, kHoleRadius * (1.05f + 0.25f * beat),
                   Color(255, 60, 50).WithAlphaF(0.25f + 0.35f * beat), UiLayers::kField);
    }
}
