#pragma once
#include <algorithm>

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "play/level/LevelFixture.h"
#include "scenes/items/ItemTemplates.h"
#include "shell/prefs/Preferences.h"

// Fixture level 2 (one slow path along the top, launcher at (0, -2.3)) with fresh stores and
// the launcher's places filled. Shots go straight up, through an empty part of the field.
struct ItemWorld : LevelFixture {
    static constexpr Vec3 kOnTheShotLine{0, -0.9f};
    static constexpr Vec3 kAim{0, 3};

    static int Reset() {
        Preferences::DeleteAll();
        return 2;
    }
    ItemWorld() : LevelFixture(Reset()) {}

    void Ready() { RunFor(Launcher::FIRST_SPAWN_DELAY + 0.05f); }
    Scene& scene() { return engine().scene(); }
    Object& Drop(ItemTemplates::Kind kind, Vec3 at = kOnTheShotLine) {
        return scene().Instantiate(ItemTemplates::ForKind(kind), at);
    }
    Ball* Fire() {
        Ball* ball = shooter().CurrentBall();
        shooter().Shoot(kAim);
        return ball;
    }
    bool Flying() {
        return std::count(play().states.begin(), play().states.end(), PlayState::State::Flying) > 0;
    }
};
