/*
 * Ages the blast and draws it as two fading sprites; the tag and collider that ice the balls, and
 * the timed removal, are set up by IceBomb::GoOff.
 */
#include "boss/gadget/IceBlast.h"

#include <algorithm>

#include "boss/gadget/IceBomb.h"
#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void IceBlast::Update() {
    age_ += GameTime::kDeltaTime;
}

void IceBlast::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const float t = std::clamp(age_ / IceBomb::kBlastTime, 0.f, 1.f);
    // The plane lies still and fades at the end; the burst grows out past it and thins.
    const float d = radius * 2;
    // Full strength of 200 holds until t passes 2/3, then drops in a line to 0: t = 0.9 gives 200
    // * 0.3 = 60.
    const auto plane = static_cast<uint8_t>(200 * std::min(1.f, (1 - t) * 3));
    out.Sprite(TextureId::Named("gadget_frost_plane"), at, {d, d}, 0, Color(255, 255, 255, plane),
               UiLayers::kField + 4);
    const float grow = 0.5f + 0.8f * (1 - (1 - t) * (1 - t));
    const auto burst = static_cast<uint8_t>(255 * (1 - t));
    out.Sprite(TextureId::Named("gadget_frost_burst"), at, {d * grow, d * grow}, 40 * t,
               Color(255, 255, 255, burst), UiLayers::kFieldEffects);
}
