/*
 * Makes the recipes for pick-up items, rain bombs, the hammer, its blow and the flying coin. A
 * recipe is a name with a function that sets up a fresh object, so tags, colliders and components
 * are added when an object is made, not when the recipe is. Fill stores the recipes in the
 * registry, except the flying coin's, which the coin stream takes directly.
 */
#include "scenes/items/ItemTemplates.h"

#include "chain/balls/TemplateRegistry.h"
#include "chain/special/LevelWideEffects.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/items/BombPickUp.h"
#include "play/items/BombRainPickUp.h"
#include "play/items/Coin.h"
#include "play/items/CoinPickUp.h"
#include "play/items/JokerPickUp.h"
#include "play/items/ObjectTrail.h"
#include "play/items/PaintPickUp.h"
#include "play/items/PausePickUp.h"
#include "play/items/PushBackPickUp.h"
#include "scenes/items/FallingBomb.h"
#include "scenes/items/HammerImpact.h"
#include "scenes/items/HammerSwing.h"

namespace ItemTemplates {

namespace {
// A little under the picture's radius, so a shot must really reach the bubble.
constexpr float kItemTriggerRadius = 0.34f;

// An item's object name and picture, in a table indexed by Kind. The picture's number is not
// always the kind's: Backward is kind 3 but uses item_4, and Pause is kind 4 but uses item_3.
struct KindInfo {
    const char* name;
    const char* picture;
};
// The pictures are the art's item bubbles.
constexpr KindInfo kKinds[kKindCount] = {
    {"ItemBomb", "item_0"},     {"ItemColor", "item_1"}, {"ItemMultiColor", "item_2"},
    {"ItemBackward", "item_4"}, {"ItemPause", "item_3"}, {"ItemRainBomb", "item_5"},
    {"ItemCoin", "item_6"},
};

// Adds the component that gives the item its effect and returns it as a PickUp, so the caller can
// set the picture without knowing the kind.
PickUp& AddKind(Object& o, Kind kind) {
    switch (kind) {
        case Kind::Bomb:
            return o.AddComponent<BombPickUp>();
        case Kind::Color:
            return o.AddComponent<PaintPickUp>();
        case Kind::MultiColor:
            return o.AddComponent<JokerPickUp>();
        case Kind::Backward:
            return o.AddComponent<PushBackPickUp>();
        case Kind::Pause:
            return o.AddComponent<PausePickUp>();
        case Kind::RainBomb:
            return o.AddComponent<BombRainPickUp>();
        case Kind::Coin: {
            auto& coin = o.AddComponent<CoinPickUp>();
            // The stream is looked up by name when the coin item is made, so it must be in the
            // scene by then; without it flight is left as it was.
            if (Object* flight = o.GetScene().Find(kCoinFlightName)) {
                coin.flight = flight->GetComponent<ObjectTrail>();
            }
            return coin;
        }
    }
    // Reached only by a value outside the enum; it gives the function something to return.
    return o.AddComponent<BombPickUp>();
}
}  // namespace

// The kind is used as a table index unchecked, so it must be one of the listed kinds.
Template ForKind(Kind kind) {
    const KindInfo& info = kKinds[static_cast<int>(kind)];
    TextureId picture = TextureId::Named(info.picture);
    return {info.name, [kind, picture](Object& o) {
                o.tag = kItemTag;
                o.collider = Collider::MakeSphere(kItemTriggerRadius);
                AddKind(o, kind).picture = picture;
            }};
}

std::vector<Template> PickUps() {
    std::vector<Template> out;
    out.reserve(kKindCount);
    for (int k = 0; k < kKindCount; ++k) {
        // Pushed in enum order, so an item's index in the registry equals its Kind.
        out.push_back(ForKind(static_cast<Kind>(k)));
    }
    return out;
}

Template RainBomb() {
    return {"RainBomb", [](Object& o) {
                o.tag = kSmashTag;
                // The collider is set before FallingBomb is added, because the bomb's Awake looks
                // for it to switch it off during the fall.
                o.collider = Collider::MakeSphere(FallingBomb::BLAST_RADIUS);
                o.AddComponent<FallingBomb>().fallTime = LevelWideEffects::RAIN_BOMB_FALL_TIME;
            }};
}

Template Hammer() {
    // The swing has no tag or collider, so it is only a picture; HammerBlow makes the object that
    // strikes.
    return {"Hammer", [](Object& o) {
                auto& swing = o.AddComponent<HammerSwing>();
                swing.swingTime = LevelWideEffects::HAMMER_STRIKE_DELAY;
                swing.lifetime = LevelWideEffects::HAMMER_LIFETIME;
            }};
}

Template HammerBlow() {
    return {"CubeHammer", [](Object& o) {
                o.tag = kSmashTag;
                o.collider = Collider::MakeSphere(HammerImpact::RADIUS);
                o.AddComponent<HammerImpact>().lifetime = LevelWideEffects::HAMMER_IMPACT_LIFETIME;
            }};
}

Template FlyingCoin() {
    return {"Coin", [](Object& o) { o.AddComponent<Coin>(); }};
}

void Fill(TemplateRegistry& registry) {
    registry.items = PickUps();
    registry.rainBomb = RainBomb();
    registry.hammer = Hammer();
    registry.hammerBlow = HammerBlow();
}

}  // namespace ItemTemplates
