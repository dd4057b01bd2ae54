#include "chain/balls/BallTemplates.h"

#include <string>

#include "chain/balls/Ball.h"
#include "chain/balls/BallDecal.h"
#include "chain/balls/GuideBall.h"
#include "chain/balls/MonoUtils.h"
#include "chain/balls/Pusher.h"
#include "chain/special/EffectTemplates.h"
#include "platform/Collider.h"
#include "platform/Object.h"

namespace {

const char* PictureName(BallKind kind) {
    switch (kind) {
        case BallKind::Pusher:
            return "ball_pusher";
        case BallKind::Joker:
            return "ball_multicolor";
        case BallKind::Bomb:
            return "ball_bomb";
        case BallKind::Guide:
            return "ball_trace";
        case BallKind::Hidden:
            return "ball_hidden";
        case BallKind::Black:
            return "ball_black";
        case BallKind::Fire:
            return "ball_fire";
        case BallKind::Ultimate:
            return "ball_ultimate";
        case BallKind::Ghost:
            return "ball_ghost";
        case BallKind::Thunder:
            return "ball_thunder";
        case BallKind::TimeBomb:
            return "ball_bombtime";
        case BallKind::Laser:
            return "ball_laser";
        case BallKind::Arrow:
            return "ball_arrow";
        case BallKind::Stone:
            return "ball_stone";
        default:
            return nullptr;
    }
}

template <class T>
Template BallOf(std::string name, BallKind kind, TextureId picture) {
    return {std::move(name), [kind, picture](Object& o) {
                o.tag = "Sphere";
                o.collider = Collider::MakeSphere(BallTemplates::kTriggerRadius);
                auto& s = o.AddComponent<T>();
                s.type = kind;
                s.material = picture;
            }};
}

}  // namespace

TextureId BallTemplates::Picture(BallKind kind) {
    if (IsNormalColor(kind)) {
        return TextureId::Named("ball_" + std::to_string(static_cast<int>(kind)));
    }
    const char* name = PictureName(kind);
    return name ? TextureId::Named(name) : TextureId{};
}

Template BallTemplates::ForKind(BallKind kind) {
    std::string name = "Sphere" + std::to_string(static_cast<int>(kind));
    if (kind == BallKind::Pusher) return BallOf<Pusher>(name, kind, Picture(kind));
    return BallOf<Ball>(name, kind, Picture(kind));
}

Template BallTemplates::ColorChanger(int colorNumber) {
    return BallOf<Ball>("SphereColor" + std::to_string(colorNumber), BallKind::ColourChanger,
                        TextureId::Named("ball_color_" + std::to_string(colorNumber)));
}

Template BallTemplates::Guide(float speed) {
    TextureId picture = Picture(BallKind::Guide);
    // No trigger: fired balls must never meet the guide ball.
    return {"Trace", [speed, picture](Object& o) {
                o.tag = "Trace";
                auto& t = o.AddComponent<GuideBall>();
                t.type = BallKind::Guide;
                t.material = picture;
                t.speed = speed;
            }};
}

Template BallTemplates::Shadow() {
    TextureId picture = TextureId::Named("shadow");
    return {"Shadow", [picture](Object& o) {
                o.AddComponent<BallDecal>(picture, 0.6f, 0.05f, Color(0, 0, 0, 110));
            }};
}

Template BallTemplates::IceCover() {
    TextureId picture = TextureId::Named("ice_1");
    return {"IceCover", [picture](Object& o) { o.AddComponent<BallDecal>(picture, 0.6f, 0.0f); }};
}

std::vector<TextureId> BallTemplates::Materials() {
    std::vector<TextureId> out;
    out.reserve(kColorCount + 2);
    for (int c = 0; c < kColorCount; ++c) {
        out.push_back(Picture(ColorKind(c)));
    }
    out.push_back(Picture(BallKind::Black));
    out.push_back(Picture(BallKind::Hidden));
    return out;
}

std::vector<TextureId> BallTemplates::IcePictures() {
    std::vector<TextureId> out;
    for (int layers = 1; layers <= 4; ++layers) {
        out.push_back(TextureId::Named("ice_" + std::to_string(layers)));
    }
    return out;
}

void BallTemplates::Fill(MonoUtils& r) {
    r.spheres.clear();
    r.sphereColors.clear();
    for (int c = 0; c < kColorCount; ++c) {
        r.spheres.push_back(ForKind(ColorKind(c)));
        r.sphereColors.push_back(ColorChanger(c));
    }
    r.sphereMaterials = Materials();
    r.pusher = ForKind(BallKind::Pusher);
    r.multiColor = ForKind(BallKind::Joker);
    r.bomb = ForKind(BallKind::Bomb);
    r.hidden = ForKind(BallKind::Hidden);
    r.black = ForKind(BallKind::Black);
    r.fire = ForKind(BallKind::Fire);
    r.Ultimate = ForKind(BallKind::Ultimate);
    r.Ghost = ForKind(BallKind::Ghost);
    r.Thunder = ForKind(BallKind::Thunder);
    r.BombTime = ForKind(BallKind::TimeBomb);
    r.Laser = ForKind(BallKind::Laser);
    r.Arrow = ForKind(BallKind::Arrow);
    r.Stone = ForKind(BallKind::Stone);
    r.trace = {Guide(kTraceSpeedOnePath), Guide(kTraceSpeedTwoPaths)};
    r.ballShadow = Shadow();
    r.iceCover = IceCover();
    r.iceCoverSprites = IcePictures();
    EffectTemplates::Fill(r);
}
