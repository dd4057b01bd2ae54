#include "play/dialogs/FallenBallCount.h"

#include "platform/DrawList.h"
#include "platform/Object.h"
#include "play/level/LevelPlay.h"
#include "shell/ui/UiLayers.h"

namespace {
const Color kFilled(232, 70, 60);
const Color kEmpty(30, 28, 48);
const Color kRim(150, 160, 190);
const Color kOfferRim(255, 190, 60);
const Color kLossRim(255, 80, 70);
constexpr float kTick = 0.07f;
}  // namespace

int FallenBallCount::Fallen() const {
    const LevelPlay* level = LevelPlay::In(scene());
    return level ? level->fallenBalls : 0;
}

void FallenBallCount::Draw(DrawList& out) const {
    const float k = object().WorldScale().x;
    const Vec3 at = object().Position();
    const int fallen = Fallen();
    const int limit = LevelPlay::LOSING_BALLS;
    // A small hole first, then the pips left to right.
    out.Sprite(TextureId::Named("hole"), at + Vec3(-0.6f * k, 0), {0.34f * k, 0.34f * k}, 0,
               Color(), UiLayers::kHud);
    for (int i = 0; i < limit; ++i) {
        Vec3 pip = at + Vec3((-0.3f + kPipSpacing * static_cast<float>(i)) * k, 0);
        const int number = i + 1;
        const bool offer = number == LevelPlay::CONTINUE_OFFER_BALLS;
        const bool loss = number == limit;
        Color rim = offer ? kOfferRim : loss ? kLossRim : kRim;
        out.Circle(pip, (kPipRadius + 0.02f) * k, rim, UiLayers::kHud);
        // The two pips that change the level carry a tick above them, so they stand out by
        // shape as well as by colour.
        if (offer || loss) {
            const Vec3 from = pip + Vec3(0, (kPipRadius + 0.04f) * k, 0);
            out.Line(from, from + Vec3(0, kTick * k, 0), rim, 0.03f * k, UiLayers::kHud);
        }
        out.Circle(pip, kPipRadius * k, number <= fallen ? kFilled : kEmpty, UiLayers::kHud);
    }
}
