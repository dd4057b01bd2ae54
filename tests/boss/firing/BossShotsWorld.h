#pragma once
#include <map>
#include <vector>

#include "boss/fight/BossWorld.h"
#include "boss/firing/FiringRoutine.h"
#include "boss/projectile/Projectile.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "play/launcher/TouchArea.h"

// The boss fixture level with guns added by hand, and a log of every shot as it first flies.
struct BossShotsWorld : BossWorld {
    struct Shot {
        float at;  // seconds since the log started
        ShotClass kind;
        Vec3 where;
        Ref<Object> object;
    };

    // The launcher's body is taken off, so shots fly all the way to the launcher's point; the
    // tests that strike it put it back.
    explicit BossShotsWorld(int level = 1) : BossWorld(level) {
        TouchArea::In(engine().scene())->object().collider = std::nullopt;
    }

    FiringRoutine& AddGun(const FiringSpec& setup) {
        Object& gun = engine().scene().CreateObject("Gun", &Boss(0));
        gun.localPosition = setup.gun;
        return gun.AddComponent<FiringRoutine>(setup);
    }

    // Steps for `seconds`, noting each shot on the first step it is seen.
    void Log(float seconds) {
        const int steps = GameTime::StepsFor(seconds);
        for (int i = 0; i < steps; ++i) {
            engine().Step();
            ++stepsLogged;
            engine().scene().ForEachComponent<Projectile>([&](Projectile& p) {
                if (seen.insert({p.object().Id(), true}).second) {
                    shots.push_back({stepsLogged * GameTime::kDeltaTime, p.setup.kind,
                                     p.object().Position(), Ref<Object>(&p.object())});
                }
            });
        }
    }

    Vec3 LauncherPoint() { return TouchArea::In(engine().scene())->object().Position(); }

    int stepsLogged = 0;
    std::vector<Shot> shots;
    std::map<uint64_t, bool> seen;
};

inline ShotSpec Shot(ShotClass kind, const char* tag = "Ball", float speed = 0) {
    ShotSpec s;
    s.kind = kind;
    s.tag = tag;
    s.speed = speed;
    return s;
}
