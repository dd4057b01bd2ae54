/*
 * Builds the templates and picture lists that balls are made from and hands them to a MonoUtils in
 * one pass. Fill is the entry point: it calls the other builders, which find the picture first and
 * capture it in a lambda that sets up an object when the template is used. Kinds, pictures and
 * list positions are tied together by number, so the order in which the lists are filled matters
 * as much as their contents.
 */
#include "chain/balls/SphereTemplates.h"

#include <string>

#include "chain/balls/MonoUtils.h"
#include "chain/balls/Pusher.h"
#include "chain/balls/Sphere.h"
#include "chain/balls/SphereDecal.h"
#include "chain/balls/Trace.h"
#include "chain/special/EffectTemplates.h"
#include "platform/Collider.h"
#include "platform/Object.h"

namespace {

// Colours and the colour changer fall to the default and give null, because their picture names
// are built from a number instead.
const char* PictureName(SphereKind kind) {
    switch (kind) {
        case SphereKind::Pusher:
            return "ball_pusher";
        case SphereKind::MultiColor:
            return "ball_multicolor";
        case SphereKind::Bomb:
            return "ball_bomb";
        case SphereKind::Trace:
            return "ball_trace";
        case SphereKind::Hidden:
            return "ball_hidden";
        case SphereKind::Black:
            return "ball_black";
        case SphereKind::Fire:
            return "ball_fire";
        case SphereKind::Ultimate:
            return "ball_ultimate";
        case SphereKind::Ghost:
            return "ball_ghost";
        case SphereKind::Thunder:
            return "ball_thunder";
        case SphereKind::BombTime:
            return "ball_bombtime";
        case SphereKind::Laser:
            return "ball_laser";
        case SphereKind::Arrow:
            return "ball_arrow";
        case SphereKind::Stone:
            return "ball_stone";
        default:
            return nullptr;
    }
}

// T must offer the type and material fields set below, which Sphere and Pusher do. The lambda runs
// after this function has returned, so it captures kind and picture by value.
template <class T>
Template BallOf(std::string name, SphereKind kind, TextureId picture) {
    return {std::move(name), [kind, picture](Object& o) {
                o.tag = "Sphere";
                o.collider = Collider::MakeSphere(SphereTemplates::kTriggerRadius);
                auto& s = o.AddComponent<T>();
                s.type = kind;
                s.material = picture;
            }};
}

}  // namespace

// Colours get numbered names, so kind 3 gives "ball_3". A kind with neither a number nor a name
// gets an empty TextureId.
TextureId SphereTemplates::Picture(SphereKind kind) {
    if (IsNormalColor(kind)) {
        return TextureId::Named("ball_" + std::to_string(static_cast<int>(kind)));
    }
    const char* name = PictureName(kind);
    return name ? TextureId::Named(name) : TextureId{};
}

Template SphereTemplates::Ball(SphereKind kind) {
    std::string name = "Sphere" + std::to_string(static_cast<int>(kind));
    // The pusher needs its own component class; the other kinds share Sphere and differ only in
    // type and picture.
    if (kind == SphereKind::Pusher) return BallOf<Pusher>(name, kind, Picture(kind));
    return BallOf<Sphere>(name, kind, Picture(kind));
}

// The colour number shows only in the template's name and picture. The type is the same for all
// six, so it can't tell one changer from another.
Template SphereTemplates::ColorChanger(int colorNumber) {
    return BallOf<Sphere>("SphereColor" + std::to_string(colorNumber), SphereKind::Color,
                          TextureId::Named("ball_color_" + std::to_string(colorNumber)));
}

Template SphereTemplates::Guide(float speed) {
    TextureId picture = Picture(SphereKind::Trace);
    // No trigger: fired balls must never meet the guide ball.
    return {"Trace", [speed, picture](Object& o) {
                o.tag = "Trace";
                auto& t = o.AddComponent<Trace>();
                t.type = SphereKind::Trace;
                t.material = picture;
                t.speed = speed;
            }};
}

Template SphereTemplates::Shadow() {
    TextureId picture = TextureId::Named("shadow");
    return {"Shadow", [picture](Object& o) {
                o.AddComponent<SphereDecal>(picture, 0.6f, 0.05f, Color(0, 0, 0, 110));
            }};
}

// A new cover shows the picture that IcePictures puts first, the one for a single layer.
Template SphereTemplates::IceCover() {
    TextureId picture = TextureId::Named("ice_1");
    return {"IceCover", [picture](Object& o) { o.AddComponent<SphereDecal>(picture, 0.6f, 0.0f); }};
}

std::vector<TextureId> SphereTemplates::Materials() {
    std::vector<TextureId> out;
    out.reserve(kColorCount + 2);
    for (int c = 0; c < kColorCount; ++c) {
        out.push_back(Picture(ColorKind(c)));
    }
    // Black must follow the six colours and hidden must follow black, which puts them at 6 and 7;
    // swapping the two lines would swap their pictures.
    out.push_back(Picture(SphereKind::Black));
    out.push_back(Picture(SphereKind::Hidden));
    return out;
}

std::vector<TextureId> SphereTemplates::IcePictures() {
    std::vector<TextureId> out;
    // Counting starts at 1, so the picture for 3 layers, "ice_3", lands at index 2.
    for (int layers = 1; layers <= 4; ++layers) {
        out.push_back(TextureId::Named("ice_" + std::to_string(layers)));
    }
    return out;
}

void SphereTemplates::Fill(MonoUtils& r) {
    // These two lists are appended to below, so without clearing them a second Fill would leave 12
    // entries in each. The other members set here are assigned whole.
    r.spheres.clear();
    r.sphereColors.clear();
    for (int c = 0; c < kColorCount; ++c) {
        r.spheres.push_back(Ball(ColorKind(c)));
        r.sphereColors.push_back(ColorChanger(c));
    }
    r.sphereMaterials = Materials();
    r.pusher = Ball(SphereKind::Pusher);
    r.multiColor = Ball(SphereKind::MultiColor);
    r.bomb = Ball(SphereKind::Bomb);
    r.hidden = Ball(SphereKind::Hidden);
    r.black = Ball(SphereKind::Black);
    r.fire = Ball(SphereKind::Fire);
    r.Ultimate = Ball(SphereKind::Ultimate);
    r.Ghost = Ball(SphereKind::Ghost);
    r.Thunder = Ball(SphereKind::Thunder);
    r.BombTime = Ball(SphereKind::BombTime);
    r.Laser = Ball(SphereKind::Laser);
    r.Arrow = Ball(SphereKind::Arrow);
    r.Stone = Ball(SphereKind::Stone);
    // The one-path guide must come first, as the list is indexed by path count minus one.
    r.trace = {Guide(kTraceSpeedOnePath), Guide(kTraceSpeedTwoPaths)};
    r.ballShadow = Shadow();
    r.iceCover = IceCover();
    r.iceCoverSprites = IcePictures();
    EffectTemplates::Fill(r);
}
