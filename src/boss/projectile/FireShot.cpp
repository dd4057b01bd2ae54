/*
 * Gathers the firer's position, the level's shot speed and the launcher's point into a
 * ShotContext, then has Projectile::Launch make the shot.
 */
#include "boss/projectile/FireShot.h"

#include "boss/battle/BossBattle.h"
#include "boss/projectile/Projectile.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/launcher/TouchArea.h"

Object& FireShot(const ShotSpec& setup, Vec3 at, const Object& firer) {
    Scene& scene = firer.GetScene();
    ShotContext context;
    context.firer = firer.Position();
    if (const BossBattle* battle = scene.FindComponent<BossBattle>()) {
        context.shotSpeed = battle->shotSpeed;
    }
    // Projectile falls back on this point only when the scene has no touch area.
    if (const TouchArea* area = TouchArea::In(scene)) context.launcher = area->object().Position();
    return Projectile::Launch(scene, setup, at, context);
}
