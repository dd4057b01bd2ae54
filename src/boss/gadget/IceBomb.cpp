#include "boss/gadget/IceBomb.h"

#include <cmath>

#include "boss/gadget/IceBlast.h"
#include "boss/gadget/PlaySteps.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/special/ContactRules.h"
#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiLayers.h"

void IceBomb::InstallContactRule(ContactRules& rules) {
    rules.SetTagRule(kTag, [](Ball& ball, Object& other) {
        // Ghost and stone shots pass through it. The shot is not used up: it flies on, its
        // flight not ended, so no second shot leaves while it is still in the air.
        if (ball.status != Ball::Status::Flying) return;
        if (ball.type == BallKind::Ghost || ball.type == BallKind::Stone) return;
        if (IceBomb* bomb = other.GetComponent<IceBomb>()) bomb->Defuse();
    });
}

void IceBomb::Start() {
    fuseLeft = fuse;
    object().collider = std::nullopt;
    waitSteps_ = GameTime::StepsFor(delay);
}

void IceBomb::Show() {
    state_ = State::Burning;
    object().collider = Collider::MakeSphere(kRadius);
}

void IceBomb::Defuse() {
    if (state_ != State::Burning) return;
    state_ = State::Defused;
    object().collider = std::nullopt;
    Scene& s = scene();
    if (TemplateRegistry* registry = LevelScope::TemplatesIn(s);
        registry && registry->bombExplosion) {
        Object& burst =
            s.Instantiate(registry->bombExplosion, object().Position() + Vec3(0, 0, -1));
        s.Destroy(burst, kBurstTime);
    }
    if (Sound* player = Sound::Of(engine()))
        player->Play(Sound::Effect::Explosion, Sound::kGameVolume);
}

void IceBomb::GoOff() {
    state_ = State::GoneOff;
    object().collider = std::nullopt;
    Scene& s = scene();
    Object& blast = s.CreateObject("IceBlast");
    blast.tag = IceBlast::kTag;
    blast.localPosition = object().Position();
    blast.collider = Collider::MakeSphere(blastRadius);
    blast.AddComponent<IceBlast>(blastRadius);
    s.Destroy(blast, kBlastTime);
    if (Sound* player = Sound::Of(engine()))
        player->Play(Sound::Effect::Explosion, Sound::kGameVolume);
}

void IceBomb::Update() {
    if (!live || !PlaySteps::Running(scene())) return;
    age_ += GameTime::kDeltaTime;
    if (state_ == State::Waiting) {
        if (--waitSteps_ <= 0) Show();
        return;
    }
    // A defused bomb's fuse still burns out, but what it would set off was switched off.
    fuseLeft -= GameTime::kDeltaTime;
    if (fuseLeft >= 0) return;
    live = false;
    if (state_ == State::Burning) GoOff();
}

void IceBomb::Draw(DrawList& out) const {
    if (state_ != State::Burning) return;
    const Vec3 at = object().Position();
    // It swells faster and glows redder as the fuse runs short.
    const float left = fuse > 0 ? std::max(0.f, fuseLeft / fuse) : 0;
    const float beat = 4.f + 10.f * (1 - left);
    const float d = kRadius * 2.6f * (1 + 0.04f * std::sin(age_ * beat));
    out.Sprite(TextureId::Named("gadget_ice_bomb"), at, {d, d}, 0, {}, UiLayers::kField + 5);
    if (left < 0.3f) {
        const auto a = static_cast<uint8_t>(120 + 100 * std::sin(age_ * 18.f));
        out.Sprite(TextureId::Named("particle"), at, {d * 1.1f, d * 1.1f}, 0, Color(255, 90, 60, a),
                   UiLayers::kField + 4);
    }
    // The spark on the fuse's end flickers.
    const Vec3 spark = at + Vec3(kRadius * 0.72f, kRadius * 1.02f, -0.01f);
    const float f = 0.26f + 0.08f * std::sin(age_ * 31.f);
    out.Sprite(TextureId::Named("particle"), spark, {f, f}, 0, Color(255, 200, 90),
               UiLayers::kField + 6);
}
