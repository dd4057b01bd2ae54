/*
 * Turns a shot's hit on the bubble into extra seconds on the level's clock. The work is in the
 * contact rule, which runs from the ball's side: it ends the flight, removes the shadow and the
 * bubble, explodes the ball, and then grants the time and shows it. The component itself just
 * animates the bubble.
 */
#include "boss/gadget/TimeBonus.h"

#include <cmath>
#include <string>

#include "boss/gadget/LevelClock.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/special/ContactRules.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/score/BonusText.h"
#include "shell/sound/Sound.h"
#include "shell/ui/UiLayers.h"

namespace {
// Does nothing when the level has no template for the text.
void ShowLabel(Scene& scene, Vec3 at, int seconds) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene);
    if (!registry || !registry->bonusText) return;
    Object& label = scene.Instantiate(registry->bonusText, at);
    if (auto* text = label.GetComponent<BonusText>()) {
        text->text = "+" + std::to_string(seconds) + " s";
        text->color = Color(140, 230, 255);
        text->height = 0.36f;
        text->riseTime = TimeBonus::kLabelTime;
    }
}
}  // namespace

void TimeBonus::InstallContactRule(ContactRules& rules) {
    rules.SetTagRule(kTag, [](Ball& ball, Object& other) {
        if (ball.status != Ball::Status::Flying) return;
        Scene& scene = ball.scene();
        // Unlike the ice bomb's rule, this one ends the flight, because the shot is used up here.
        LevelScope::Ensure(scene).play.EndFlying();
        if (Object* shadow = ball.shadow.Get()) scene.Destroy(*shadow);
        const Vec3 at = ball.Position();
        scene.Destroy(other);
        ball.Explode();
        const int seconds = ball.engine().random().Range(kMinSeconds, kMaxSeconds + 1);
        // A missing clock is skipped and an ended one ignores the seconds, but the label appears
        // either way.
        if (LevelClock* clock = scene.FindComponent<LevelClock>()) clock->AddSeconds(seconds);
        ShowLabel(scene, at, seconds);
        if (Sound* player = Sound::Of(ball.engine()))
            player->Play(Sound::Effect::Explosion, Sound::kGameVolume);
    });
}

void TimeBonus::Update() {
    age_ += GameTime::kDeltaTime;
}

void TimeBonus::Draw(DrawList& out) const {
    const Vec3 at = object().Position();
    // The base size is 0.32 * 2.5 = 0.8, so the bubble pulses between 0.76 and 0.84.
    const float d = kRadius * 2.5f * (1.0f + 0.05f * std::sin(age_ * 4.0f));
    out.Sprite(TextureId::Named("gadget_time_bonus"), at, {d, d}, 8.0f * std::sin(age_ * 2.0f), {},
               UiLayers::kField + 5);
}
