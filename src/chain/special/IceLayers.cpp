/*
 * Keeps a ball's ice count and the cover object that shows it in step. The first layer creates the
 * cover, later layers only swap its picture, and clearing zeroes the count and destroys the cover.
 */
#include "chain/special/IceLayers.h"

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/balls/BallDecal.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace {

void ShowLayers(Ball& ball, Object& cover) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(ball.scene());
    auto* decal = cover.GetComponent<BallDecal>();
    // Layer 1 shows picture 0 and layer 4 picture 3. A count of 0 would wrap to a huge index and
    // fail the size check below.
    const size_t picture = static_cast<size_t>(ball.iceLayer - 1);
    if (registry && decal && picture < registry->iceCoverSprites.size()) {
        decal->texture = registry->iceCoverSprites[picture];
    }
}

}  // namespace

bool IceLayers::Add(Ball& ball) {
    if (ball.iceLayer >= kMaxLayers) return false;
    if (++ball.iceLayer > 1) {
        // A ball without a cover (a pusher) keeps only the count.
        if (Object* cover = ball.iceCover.Get()) ShowLayers(ball, *cover);
        return true;
    }
    TemplateRegistry* registry = LevelScope::TemplatesIn(ball.scene());
    // The layer is already counted here, so the answer is true even when no cover can be made.
    if (!registry || !registry->iceCover) return true;
    Chain* path = ball.controller.Get();
    Scene& scene = ball.scene();
    Object& cover =
        scene.Instantiate(registry->iceCover, ball.Position(), 0, path ? &path->object() : nullptr);
    if (ball.type == BallKind::Pusher) {
        scene.Destroy(cover);
        return true;
    }
    ShowLayers(ball, cover);
    ball.iceCover = &cover;
    ball.UpdateIceCover();
    return true;
}

void IceLayers::Clear(Ball& ball) {
    ball.iceLayer = 0;
    if (Object* cover = ball.iceCover.Get()) ball.scene().Destroy(*cover);
    ball.iceCover.Reset();
}
