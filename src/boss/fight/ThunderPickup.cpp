/*
 * Creates a tagged bubble object with a sphere collider and replaces it after it disappears.
 * Update notices the loss through the empty reference and schedules Place on the battle clock. The
 * collider and the drawing use the same radius, so the bubble looks as large as it is to hit.
 */
#include "boss/fight/ThunderPickup.h"

#include "boss/battle/BattleClock.h"
#include "chain/level/BossSectionReader.h"
#include "platform/DrawList.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/ui/UiLayers.h"

namespace {
// A lightning bubble: what the player reads as "shoot me for thunder".
class ThunderBubble : public Component {
public:
    void Draw(DrawList& out) const override {
        const Vec3 c = object().Position();
        const float r = BossSectionReader::kPickupRadius;
        out.Circle(c, r, Color(70, 60, 150, 200), UiLayers::kFieldEffects);
        out.Circle(c, r * 0.8f, Color(120, 110, 230, 200), UiLayers::kFieldEffects);
        const Vec3 bolt[] = {{0.06f, 0.2f}, {-0.08f, 0.0f}, {0.05f, 0.0f}, {-0.07f, -0.2f}};
        for (size_t i = 0; i + 1 < std::size(bolt); ++i) {
            out.Line(c + bolt[i], c + bolt[i + 1], Color(255, 235, 90), 0.05f,
                     UiLayers::kFieldEffects);
        }
    }
};
}  // namespace

void ThunderPickup::Start() {
    Place();
}

void ThunderPickup::Place() {
    Object& o = scene().CreateObject("ThunderPickup");
    o.tag = kTag;
    o.SetPosition(setup.at);
    o.collider = Collider::MakeSphere(BossSectionReader::kPickupRadius);
    o.AddComponent<ThunderBubble>();
    bubble_ = &o;
    waiting_ = false;
}

void ThunderPickup::Update() {
    if (bubble_.Get() || waiting_) return;
    BattleClock* clock = BattleClock::Of(scene());
    if (!clock) return;
    // Set before scheduling, so the following updates do not queue a second bubble; Place clears
    // it. Without a clock it stays false and the next update tries again.
    waiting_ = true;
    clock->Schedule(*this, setup.respawn, [this] { Place(); });
}
