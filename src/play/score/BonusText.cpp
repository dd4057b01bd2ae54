#include "play/score/BonusText.h"

#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

void BonusText::Start() {
    shown_ = text;
    Object& self = object();
    engine()
        .tweens()
        .Move(self, self.Position() + Vec3(0, riseDistance), riseTime)
        .OnComplete([this] { OnAnimationComplete(); });
}

void BonusText::OnAnimationComplete() {
    scene().Destroy(object());
}

void BonusText::Draw(DrawList& out) const {
    Vec3 at = object().Position();
    out.Text(shown_, at + Vec3(0.02f, -0.02f), height, Color(40, 20, 0).WithAlphaF(alpha_ * 0.8f),
             TextAlign::Center, UiLayers::kFieldEffects);
    out.Text(shown_, at, height, color.WithAlphaF(alpha_), TextAlign::Center,
             UiLayers::kFieldEffects);
}
