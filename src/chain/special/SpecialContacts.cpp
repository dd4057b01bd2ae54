#include "chain/special/SpecialContacts.h"

#include <algorithm>
#include <string>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/balls/TemplateRegistry.h"
#include "chain/level/LevelScope.h"
#include "chain/special/BallEffects.h"
#include "chain/special/ContactRules.h"
#include "chain/special/IceLayers.h"
#include "chain/special/KindChange.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "shell/sound/Sound.h"

namespace {

using Kind = BallKind;
using Special = ContactRules::Special;

constexpr float kChanged = SpecialContacts::kChangedBallEffect;
constexpr float kTouch = SpecialContacts::kTouchEffect;
constexpr int kUltimateRadius = 1;
constexpr int kColorRadius = 2;

// The effect template `field` of the ball's level.
const Template& Effect(const Ball& ball, Template TemplateRegistry::*field) {
    static const Template none;
    TemplateRegistry* registry = LevelScope::TemplatesIn(ball.scene());
    return registry ? registry->*field : none;
}

void Play(Ball& ball, Sound::Effect effect) {
    Sound::PlayGame(ball.engine(), effect);
}

void Arrange(Chain* path, bool isExploding) {
    if (path) path->CloseGaps(isExploding);
}

bool IsGhostOrStone(const Ball& b) {
    return b.type == Kind::Ghost || b.type == Kind::Stone;
}

// --- A fired special ball touches a chain ball. --------------------------------------------

void BombTouch(Ball& fired, Ball& touched) {
    Chain* path = fired.controller.Get();
    BallEffects::At(Effect(touched, &TemplateRegistry::bombExplosion), touched);
    fired.Remove();
    if (path) path->BlastAround(touched);
    Play(fired, Sound::Effect::Explosion);
}

void FireTouch(Ball& fired, Ball& touched) {
    Chain* path = fired.controller.Get();
    BallEffects::At(Effect(touched, &TemplateRegistry::colorExplosion), touched);
    fired.Remove();
    if (path) path->BurnColourAround(touched);
    // The whoosh of fire, so a sweep does not pass in silence.
    Play(fired, Sound::Effect::FireBall);
}

// The ultimate ball removes the touched ball and one neighbour on each side, and flies on.
void UltimateTouch(Ball& fired, Ball& touched) {
    Chain* path = fired.controller.Get();
    for (Ball* g : touched.Neighbours(kUltimateRadius)) {
        BallEffects::Following(Effect(*g, &TemplateRegistry::colorExplosion), *g, kChanged);
        IceLayers::Clear(*g);
        g->Remove();
    }
    LevelScope::Ensure(fired.scene()).play.EndFlying();
    Arrange(path, true);
    Play(fired, Sound::Effect::ChangeColor);
}

// Recolours the touched ball and two on each side. They are not checked for a group now:
// the next match check that reaches them does it.
void ColorTouch(Ball& fired, Ball& touched) {
    Chain* path = fired.controller.Get();
    const int colour = fired.changerColour;
    fired.Remove();
    for (Ball* g : touched.Neighbours(kColorRadius)) {
        // A pusher is no coloured ball; turning it into one would leave it in the pusher list.
        if (g->type == Kind::Stone || g->type == Kind::Pusher) continue;
        KindChange::ToColor(*g, colour);
        BallEffects::Following(Effect(*g, &TemplateRegistry::colorExplosion), *g, kChanged);
    }
    LevelScope::Ensure(fired.scene()).play.EndFlying();
    Arrange(path, false);
    Play(fired, Sound::Effect::ChangeColor);
}

// Laser and arrow remove the touched ball and fly on.
void PierceTouch(Ball& fired, Ball& touched) {
    Chain* path = fired.controller.Get();
    BallEffects::Following(Effect(touched, &TemplateRegistry::bombExplosion), touched, kChanged);
    IceLayers::Clear(touched);
    touched.Remove();
    LevelScope::Ensure(fired.scene()).play.EndFlying();
    Arrange(path, false);
    Play(fired, Sound::Effect::ChangeColor);
}

// A ghost or a time bomb goes together with the ball that touched it. At the very front
// with the closing pusher right behind, the pusher goes too, for its bonus.
void RemoveBoth(Ball& fired, Ball& touched, bool ghost) {
    Chain* path = touched.controller.Get();
    Ball* rear = touched.follower();
    if (rear && rear->type == Kind::Pusher && touched.IndexInList() == 0) {
        rear->Explode();
        LevelScope::Notify(touched.scene(), &ChainEvents::addScore, Chain::PUSHER_BONUS);
    }
    BallEffects::At(Effect(touched, ghost ? &TemplateRegistry::ghostExplosion
                                          : &TemplateRegistry::timeBombExplosion),
                    touched, kChanged);
    fired.Remove();
    touched.Remove();
    if (ghost) {
        Arrange(path, true);
        LevelScope::Ensure(fired.scene()).play.EndFlying();
        Play(fired, Sound::Effect::Ghost);
    } else {
        LevelScope::Ensure(fired.scene()).play.EndFlying();
        Arrange(path, false);
        Play(fired, Sound::Effect::Explosion);
    }
}

// --- Objects that act on a chain ball, by their tag. ----------------------------------------

// Each rule acts only on a ball that is in a chain. None of them ends the Flying state: these
// objects (falling bombs, the hammer's blow, projectiles) never began a flight, and ending the
// player's would let a second shot leave while the first is still in the air.
ContactRules::TagRule OnChainBall(std::function<void(Ball&)> rule) {
    return [rule = std::move(rule)](Ball& ball, Object&) {
        if (ball.status == Ball::Status::Moving) rule(ball);
    };
}

void Freeze(Ball& ball) {
    if (IsGhostOrStone(ball)) return;
    // Under four layers already: nothing at all happens.
    if (!IceLayers::Add(ball)) return;
    BallEffects::At(Effect(ball, &TemplateRegistry::colorExplosion), ball, kTouch);
    Play(ball, Sound::Effect::ChangeColor);
}

void Thaw(Ball& ball) {
    if (ball.iceLayer == 0 || IsGhostOrStone(ball)) return;
    IceLayers::Clear(ball);
    BallEffects::At(Effect(ball, &TemplateRegistry::colorExplosion), ball, kTouch);
}

void Smash(Ball& ball) {
    if (ball.type == Kind::Pusher || ball.type == Kind::Stone) return;
    Chain* path = ball.controller.Get();
    IceLayers::Clear(ball);
    ball.Remove();
    BallEffects::Following(Effect(ball, &TemplateRegistry::colorExplosion), ball, kTouch);
    Arrange(path, true);
    Play(ball, Sound::Effect::ChangeColor);
}

// Balls the darkening contacts may change: plain, joker and time-bomb balls.
bool CanDarken(const Ball& b) {
    return !IsGhostOrStone(b) && b.type != Kind::Pusher && b.type != Kind::Hidden &&
           b.type != Kind::Black;
}

// Black or hidden, with equal chance; the draw is kept in the ball's scratch value.
void BlackOrHidden(Ball& ball) {
    ball.x =
        ball.engine().random().Range(KindChange::kBlackMaterial, KindChange::kHiddenMaterial + 1);
    if (ball.x == KindChange::kBlackMaterial) {
        KindChange::ToBlack(ball);
    } else {
        KindChange::ToHidden(ball);
    }
}

// The darkening contacts end alike: a burst that follows the ball and a sound.
void AfterChange(Ball& ball, Template TemplateRegistry::*effect) {
    BallEffects::Following(Effect(ball, effect), ball, kChanged);
    Play(ball, Sound::Effect::ChangeColor);
}

void Darken(Ball& ball, int variant) {
    if (!CanDarken(ball)) return;
    switch (variant) {
        case 1:
            KindChange::ToBlack(ball);
            break;
        case 2:
            KindChange::ToHidden(ball);
            AfterChange(ball, &TemplateRegistry::hiddenExplosion);
            return;
        case 3:
            BlackOrHidden(ball);
            break;
        default:
            // Half the time the ball keeps its kind; the burst shows either way.
            ball.y = ball.engine().random().Range(0, 2);
            if (ball.y == 0) BlackOrHidden(ball);
            break;
    }
    AfterChange(ball, &TemplateRegistry::colorExplosion);
}

void RandomColour(Ball& ball) {
    if (ball.type == Kind::Pusher || IsGhostOrStone(ball)) return;
    ball.x = ball.engine().random().Range(0, std::max(ball.level().definition.colourCount, 1));
    KindChange::ToColor(ball, ball.x);
    AfterChange(ball, &TemplateRegistry::colorExplosion);
}

// What each special meeting does. No default: a new meeting in the kind table must say here
// what it does, or the build stops.
ContactRules::SpecialRule RuleFor(Special contact) {
    switch (contact) {
        case Special::Bomb:
            return BombTouch;
        case Special::Fire:
            return FireTouch;
        case Special::Ultimate:
            return UltimateTouch;
        case Special::Colour:
            return ColorTouch;
        case Special::Laser:
        case Special::Arrow:
            return PierceTouch;
        case Special::Ghost:
            return [](Ball& fired, Ball& touched) { RemoveBoth(fired, touched, true); };
        case Special::TimeBomb:
            return [](Ball& fired, Ball& touched) { RemoveBoth(fired, touched, false); };
        case Special::Thunder:
            // A thunder ball passes through chains; the ice it breaks on the way is the
            // contact's own.
        case Special::None:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void SpecialContacts::Register(ContactRules& rules) {
    for (int c = 0; c < kBallContactCount; ++c) {
        const auto contact = static_cast<Special>(c);
        if (ContactRules::SpecialRule rule = RuleFor(contact)) {
            rules.SetSpecialRule(contact, std::move(rule));
        }
    }

    rules.SetTagRule("Bullet", OnChainBall(Freeze));
    rules.SetTagRule("thunder", OnChainBall(Freeze));
    rules.SetTagRule("xoabang", OnChainBall(Thaw));
    rules.SetTagRule("bua", OnChainBall(Smash));
    for (int variant = 1; variant <= 4; ++variant) {
        rules.SetTagRule("thunder" + std::to_string(variant),
                         OnChainBall([variant](Ball& b) { Darken(b, variant); }));
    }
    rules.SetTagRule("thunder5", OnChainBall(RandomColour));
}
