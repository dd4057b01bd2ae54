/*
 * Builds the templates for balls, guide balls, shadows and ice covers and stores them in the
 * registry. A template pairs a name with a function that sets up the object it is given: tag,
 * collider, component and picture. Those functions capture their settings by value, so they stay
 * valid after the builder has returned. Fill ties the builders together and ends by letting
 * EffectTemplates add its own entries.
 */
#include "chain/balls/BallTemplates.h"

#include <string>

#include "chain/balls/Ball.h"
#include "chain/balls/BallDecal.h"
#include "chain/balls/GuideBall.h"
#include "chain/balls/Pusher.h"
#include "chain/balls/TemplateRegistry.h"
#include "chain/special/EffectTemplates.h"
#include "platform/Collider.h"
#include "platform/Object.h"

namespace {

// T is the component to add, so a kind with its own behaviour shares the tag, trigger and picture
// set-up with plain balls.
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
    const std::string_view name = KindInfo(kind).picture;
    // A kind without a picture name gets a default TextureId instead of a lookup by an empty name.
    return name.empty() ? TextureId{} : TextureId::Named(name);
}

Template BallTemplates::ForKind(BallKind kind) {
    std::string name = "Sphere" + std::to_string(static_cast<int>(kind));
    // Only a Pusher body needs its own component; the other bodies leave the switch and become a
    // Ball. They are listed one by one instead of under a default, so a compiler can warn when a
    // new body is added.
    switch (KindInfo(kind).body) {
        case BallBody::Pusher:
            return BallOf<Pusher>(name, kind, Picture(kind));
        case BallBody::Colour:
        case BallBody::Plain:
        case BallBody::PerColour:
        case BallBody::Guide:
        case BallBody::None:
            break;
    }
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
    // The colours fill indices 0 to kColorCount - 1, so black lands at kColorCount and hidden
    // right after it.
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

void BallTemplates::Fill(TemplateRegistry& r) {
    // Cleared first because the loop appends: a second Fill would otherwise double both lists and
    // break the rule that index equals colour number.
    r.colourBalls.clear();
    r.colourChangers.clear();
    for (int c = 0; c < kColorCount; ++c) {
        r.colourBalls.push_back(ForKind(ColorKind(c)));
        r.colourChangers.push_back(ColorChanger(c));
    }
    r.ballMaterials = Materials();
    for (const BallKindInfo& info : kBallKinds) {
        Template& slot = r.ballTemplates[static_cast<size_t>(info.kind)];
        // Colours, colour changers and guide balls have lists of their own, so their slots here
        // are left untouched.
        switch (info.body) {
            case BallBody::Plain:
            case BallBody::Pusher:
                slot = ForKind(info.kind);
                break;
            case BallBody::Colour:
            case BallBody::PerColour:
            case BallBody::Guide:
            case BallBody::None:
                break;
        }
    }
    // Indexed by path count - 1: one path takes entry 0.
    r.guideBalls = {Guide(kTraceSpeedOnePath), Guide(kTraceSpeedTwoPaths)};
    r.ballShadow = Shadow();
    r.iceCover = IceCover();
    r.iceCoverSprites = IcePictures();
    EffectTemplates::Fill(r);
}
