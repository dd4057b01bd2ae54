/*
 * Runs one bomb from its fall to the end of its blast. Awake notes the start and switches the
 * collider off, Update waits for fallTime and calls Land once, and Land switches the collider on
 * and has the object destroyed after BLAST_TIME. Draw picks the falling picture or the blast from
 * the same landed_ flag.
 */
#include "scenes/items/FallingBomb.h"

#include <algorithm>
#include <cmath>

#include "chain/special/LevelWideEffects.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr Color kFlash{255, 236, 170};
constexpr Color kFire{255, 140, 40};
constexpr Color kSmoke{60, 40, 36};
}  // namespace

void FallingBomb::Awake() {
    bornAt_ = engine().Time();
    picture_ = TextureId::Named("bomb_falling");
    if (object().collider) object().collider->enabled = false;
}

void FallingBomb::Update() {
    if (!landed_ && engine().Time() - bornAt_ >= fallTime) Land();
}

void FallingBomb::Land() {
    landed_ = true;
    landedAt_ = engine().Time();
    if (object().collider) object().collider->enabled = true;
    if (Sound* player = Sound::Of(engine()))
        player->Play(Sound::Effect::Explosion, Sound::kGameVolume);
    scene().Destroy(object(), BLAST_TIME);
}

void FallingBomb::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const int layer = UiLayers::kFieldEffects;
    if (!landed_) {
        // The picture points down; turn it along the fall, which comes from up and left.
        const Vec3 fall = -LevelWideEffects::RAIN_BOMB_OFFSET;
        // The added 90 degrees allows for a picture that points down: a fall straight down gives
        // -90 + 90 = 0, so it is not turned.
        const float angle = std::atan2(fall.y, fall.x) * kRadToDeg + 90.0f;
        out.Sprite(picture_, at, Vec3(SIZE, SIZE * 4.0f / 3.0f), angle, Color(), layer);
        return;
    }
    const float t =
        std::clamp(static_cast<float>(engine().Time() - landedAt_) / BLAST_TIME, 0.0f, 1.0f);
    // The fire grows from 0.8 to 1.9 times BLAST_RADIUS, about 0.34 to 0.80, but this is only the
    // picture; the collider keeps its size.
    const float r = BLAST_RADIUS * (0.8f + 1.1f * t);
    const float fade = 1.0f - t;
    out.Circle(at, r * 1.2f, kSmoke.WithAlphaF(0.4f * fade), layer);
    out.Circle(at, r, kFire.WithAlphaF(0.9f * fade), layer);
    out.Circle(at, r * 0.6f * (1.0f - 0.4f * t), kFlash.WithAlphaF(fade), layer);
}
