/*
 * Pays out rubies once when a flying shot enters the box, then plays a short burst until the
 * object is removed. OnTriggerEnter decides whether the hit counts and Pay does all the
 * bookkeeping at once: flag, balance, sparks and label. From then on paid_ switches Update and
 * Draw from the idle bob to the burst.
 */
#include "boss/gadget/RubyBox.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "play/items/CoinPickUp.h"
#include "play/items/ObjectTrail.h"
#include "play/level/LevelPlay.h"
#include "play/score/BonusText.h"
#include "shell/core/RunState.h"
#include "shell/prefs/Rubies.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/UiLayers.h"

void RubyBox::OnTriggerEnter(Object& other) {
    // Only a shot in flight pays: chain balls rolling past and balls waiting in the launcher
    // do not.
    const Ball* ball = other.tag == "Sphere" ? other.GetComponent<Ball>() : nullptr;
    if (ball && ball->status == Ball::Status::Flying && !paid_) Pay();
    // The balance label is refreshed on any trigger contact, paying or not, and after Pay so that
    // it can show the new amount.
    if (auto* label = scene().FindComponent<RubyBalanceLabel>()) {
        label->OnBalanceChanged();
        label->UpdateBalance();
    }
}

void RubyBox::Pay() {
    paid_ = true;
    bool& rubyBoxOn = RunState::Of(engine()).rubyBoxOn;
    rubyBoxOn = !rubyBoxOn;
    // The upper bound is passed as one past kMaxPayout so that a payout of 4 can come up.
    lastPayout = engine().random().Range(kMinPayout, kMaxPayout + 1);
    Rubies::CreditBalance(lastPayout);
    // With the collider gone, the box takes no further hits while it bursts.
    object().collider = std::nullopt;
    const Vec3 at = object().Position();
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    LevelPlay* level = LevelPlay::In(scene());
    ObjectTrail* sparks = level ? level->object().GetComponent<ObjectTrail>() : nullptr;
    // Sparks are decoration: without a trail or a target they are skipped, and the rubies are
    // already credited.
    if (sparks && registry && registry->coinMoveTarget) {
        sparks->SetWaypoints(CoinPickUp::CoinPath(at, registry->coinMoveTarget->Position()));
        sparks->Run();
    }
    if (registry && registry->bonusText) {
        Object& label = scene().Instantiate(registry->bonusText, at + Vec3(0, 0.3f));
        if (auto* text = label.GetComponent<BonusText>()) {
            text->text = "+" + std::to_string(lastPayout);
            text->color = Color(255, 120, 150);
        }
    }
    scene().Destroy(object(), kRemoveDelay);
}

void RubyBox::Update() {
    idle_ += GameTime::kDeltaTime;
    // Reaches 1 after kRemoveDelay seconds, just as the delayed Destroy in Pay falls due.
    if (paid_) burst_ = std::min(1.0f, burst_ + GameTime::kDeltaTime / kRemoveDelay);
}

void RubyBox::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    const float d = kRadius * 2.6f;
    if (!paid_) {
        // A gentle bob draws the eye without looking like a ball.
        const float bob = 0.03f * std::sin(idle_ * 3.0f);
        out.Sprite(TextureId::Named("gadget_ruby_box"), at + Vec3(0, bob), {d, d}, 0, {},
                   UiLayers::kField + 5);
        return;
    }
    // Bursting: the box swells and fades while the rubies leap out.
    const float s = 1.0f + 0.5f * burst_;
    // It fades only at the very end, so the burst reads clearly.
    const float fade = std::clamp((burst_ - 0.7f) / 0.3f, 0.0f, 1.0f);
    // Alpha ends at 40 percent, not zero: burst_ = 0.85 gives fade 0.5 and alpha 178, and burst_ =
    // 1 gives 102.
    const auto alpha = static_cast<uint8_t>(255 * (1.0f - 0.6f * fade));
    out.Sprite(TextureId::Named("gadget_ruby_box_open"), at, {d * s, d * s}, 0,
               Color(255, 255, 255, alpha), UiLayers::kField + 5);
    for (int k = 0; k < lastPayout; ++k) {
        // Rubies sit 0.75 radians apart, and the last term keeps the fan centred near 1.2 whatever
        // the payout: three rubies get 0.5, 1.25 and 2.0.
        const float angle = 1.2f + 0.75f * static_cast<float>(k) - 0.35f * (lastPayout - 1);
        const Vec3 ruby = at + Vec3(std::cos(angle), std::sin(angle)) * (0.2f + 0.6f * burst_);
        out.Sprite(TextureId::Named("gadget_ruby"), ruby, {0.3f, 0.3f}, angle * 30, {},
                   UiLayers::kFieldEffects + 1);
    }
}
