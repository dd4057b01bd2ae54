/*
 * Shows one praise picture or word at a time, using an animator with two states as both clock and
 * lock. DoTask picks the content and fires the trigger; Draw derives size and opacity from the
 * time in the Show state, which falls back to Idle by itself.
 */
#include "play/score/Praise.h"

#include <algorithm>
#include <cmath>

#include "platform/Animator.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

namespace {
// ShownWord returns a reference, so the empty word needs storage that outlives the call.
const std::string kNoWord;
}

void Praise::Awake() {
    if (!anim) anim = object().GetComponent<Animator>();
    if (!anim) anim = &object().AddComponent<Animator>();
    anim->AddState("Idle");
    anim->AddState("Show", SHOW_TIME);
    anim->AddTransition({.from = "Idle", .to = "Show", .trigger = "show"});
    anim->AddTransition({.from = "Show", .to = "Idle", .exitTime = SHOW_TIME});
    anim->Play("Idle");
}

bool Praise::IsIdle() const {
    return anim && anim->IsInState("Idle");
}

void Praise::DoTask(Type type) {
    if (!IsIdle()) return;
    auto i = static_cast<size_t>(type);
    // A kind without a picture gets an empty one, which makes Draw fall back to the word.
    picture = i < sprites.size() ? sprites[i] : TextureId{};
    word_ = i < words.size() ? words[i] : std::string();
    anim->SetTrigger("show");
}

const std::string& Praise::ShownWord() const {
    return IsIdle() ? kNoWord : word_;
}

void Praise::Draw(DrawList& out) const {
    if (IsIdle()) return;
    float t = anim->NormalizedTime();
    // Pops in large, settles, then fades in the last quarter.
    float pop = t < 0.15f ? 1.6f - 4.f * t : 1.f;
    float alpha = t > 0.75f ? (1.f - t) / 0.25f : 1.f;
    Vec3 at = object().Position();
    // Height starts at 0.88 (0.55 * 1.6) and reaches 0.55 at t = 0.15, where both pop formulas
    // meet.
    float h = 0.55f * pop;
    if (picture) {
        out.Sprite(picture, at, {h * 4.f, h * 1.4f}, 0, Color().WithAlphaF(alpha), UiLayers::kHud);
        return;
    }
    out.Text(word_, at + Vec3(0.03f, -0.03f), h, Color(60, 20, 0).WithAlphaF(alpha * 0.8f),
             TextAlign::Center, UiLayers::kHud);
    out.Text(word_, at, h, Color(255, 210, 60).WithAlphaF(alpha), TextAlign::Center,
             UiLayers::kHud);
}
