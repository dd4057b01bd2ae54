#pragma once
#include <string>

#include "boss/battle/BossBattle.h"
#include "boss/fight/BossFight.h"
#include "chain/balls/Ball.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/level/LevelFixture.h"

// A boss fixture level built headless; its bosses in file order.
struct BossWorld : LevelFixture {
    static std::string Levels() { return CHAINSHOT_FIXTURES_DIR "/levels/boss"; }
    explicit BossWorld(int level) : LevelFixture(level, Levels()) {}
    // Another boss level in the same run.
    void PlayBossLevel(int level) { PlayLevel(level, Levels()); }

    BossBattle& Battle() { return *engine().scene().FindComponent<BossBattle>(); }
    Object& Boss(size_t i) { return *Battle().bosses.at(i).Get(); }
    BossFight& Fight(size_t i) { return *Boss(i).GetComponent<BossFight>(); }
    bool Gone(size_t i) {
        Object* o = Battle().bosses.at(i).Get();
        return !o || o->IsDestroyed();
    }
    // A shot that touches the body, as the ball-side rule reports it.
    void Shoot(size_t i, BallKind kind = BallKind::Red) {
        Ball& ball = *shooter().CurrentBall();
        BallKind was = ball.type;
        ball.type = kind;
        Fight(i).TakeShot(ball);
        ball.type = was;
    }
    void FireAt(Vec3 world) {
        Vec3 s = engine().camera().WorldToScreen(world);
        engine().input().PointerDown(s.x, s.y);
        engine().Step();
        engine().input().PointerUp(s.x, s.y);
        engine().Step();
    }
    int Score() { return ShownScore(); }
};
