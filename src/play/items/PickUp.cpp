/*
 * Runs a pick-up from appearance to removal. Contact arrives through the item's own trigger or
 * through the fired ball's tag rule; both lead to TouchedBy, which lets a single flying ball
 * through and calls the virtual DoTask. Drawing takes its animation from the time since Awake.
 */
#include "play/items/PickUp.h"

#include <algorithm>
#include <cmath>

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/special/ContactRules.h"
#include "platform/DrawList.h"
#include "platform/Ease.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr const char* kBallTag = "Sphere";
constexpr const char* kItemTag = "Item";
constexpr float kAppearTime = 0.3f;
constexpr float kBobHeight = 0.05f;
constexpr float kBobSpeed = 2.6f;
constexpr float kBlinksPerSecond = 6.0f;

// The fired ball's rule for "Item" objects: a real item takes the ball itself; anything else
// tagged so keeps the rule it had.
struct ItemContact {
    // The rule installed before this one; it may be empty.
    ContactRules::TagRule fallback;
    void operator()(Ball& ball, Object& other) const {
        if (PickUp* item = other.GetComponent<PickUp>()) {
            item->TouchedBy(ball);
        } else if (fallback) {
            fallback(ball, other);
        }
    }
};
}  // namespace

void PickUp::Awake() {
    bornAt_ = engine().Time();
    // Scheduled at birth, so an untouched item expires without a check on each frame.
    scene().Destroy(object(), LIFETIME);
}

void PickUp::InstallContactRule(ContactRules& rules) {
    const ContactRules::TagRule* current = rules.FindTagRule(kItemTag);
    // A repeated install changes nothing; otherwise each one would wrap the previous ItemContact
    // as its fallback.
    if (current && current->target<ItemContact>()) return;
    rules.SetTagRule(kItemTag, ItemContact{current ? *current : nullptr});
}

void PickUp::OnTriggerEnter(Object& other) {
    if (other.tag != kBallTag) return;
    if (Ball* ball = other.GetComponent<Ball>()) TouchedBy(*ball);
}

void PickUp::TouchedBy(Ball& ball) {
    if (used_ || ball.status != Ball::Status::Flying) return;
    // Raised before DoTask, so a second report of the same contact is dropped.
    used_ = true;
    hitBy = &ball;
    DoTask();
}

void PickUp::DoTask() {
    scene().Destroy(object(), USED_DELAY);
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (registry && registry->ballExplosion) {
        scene().Instantiate(registry->ballExplosion, object().Position());
    }
    if (Ball* ball = hitBy.Get()) {
        ball->Remove();
        // Once Destroyed, the ball fails the Flying checks here and in FieldEdge, so neither
        // handles it again.
        ball->status = Ball::Status::Destroyed;
    }
}

void PickUp::Draw(DrawList& out) const {
    const float age = static_cast<float>(engine().Time() - bornAt_);
    // Blinking starts at age 8. Each cycle lasts 1/6 s and its last 40 percent, about 0.07 s, is
    // hidden.
    const float left = LIFETIME - age;
    // Blinks while its time runs out, so the player sees it is about to go.
    if (left < BLINK_TIME && std::fmod(age * kBlinksPerSecond, 1.0f) > 0.6f) return;
    // The min holds the ease at its end value once the 0.3 s entrance is over.
    float scale = ApplyEase(Ease::OutBack, std::min(1.0f, age / kAppearTime));
    if (used_) scale *= 1.3f;
    const Vec3 at = object().Position() + Vec3(0, kBobHeight * std::sin(age * kBobSpeed), 0);
    const Color tint = used_ ? Color(255, 255, 255, 140) : Color();
    out.Sprite(picture, at, Vec3(SIZE, SIZE) * scale, 0, tint, UiLayers::kFieldEffects);
}
