/*
 * Works out and draws the path of the next shot. Draw normalises the direction, gathers the chain
 * balls' centres, and dots the line up to the first contact or, failing that, the field's edge.
 * Shown is a separate question for the caller; Draw does not check it.
 */
#include "play/launcher/AimGuide.h"

#include <cmath>
#include <limits>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/PlayField.h"
#include "platform/DrawList.h"
#include "platform/Scene.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Progress.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kDotSpacing = 0.3f;
constexpr float kDotRadius = 0.045f;
// The first dots would sit on the launcher's own ball.
constexpr float kFirstDot = 0.45f;
constexpr float kNear = -0.9f;  // in front of the balls
const Color kDot{255, 255, 255, 170};
const Color kMark{255, 255, 255, 70};
}  // namespace

std::optional<float> AimGuide::FirstContact(Vec3 from, Vec3 direction, std::span<const Vec3> balls,
                                            float contact) {
    std::optional<float> nearest;
    for (const Vec3& b : balls) {
        const float dx = b.x - from.x, dy = b.y - from.y;
        const float along = dx * direction.x + dy * direction.y;
        if (along <= 0) continue;  // behind the launcher
        // Squared distance from the centre to the line of flight; this holds only for a unit
        // direction.
        const float aside2 = dx * dx + dy * dy - along * along;
        const float reach2 = contact * contact - aside2;
        if (reach2 < 0) continue;  // passes it by
        const float t = along - std::sqrt(reach2);
        // A negative t means the start already overlaps this ball, which is then left out.
        if (t >= 0 && (!nearest || t < *nearest)) nearest = t;
    }
    return nearest;
}

// Takes the nearer of the edges the direction faces. A zero component faces none, which avoids
// dividing by zero; a zero direction or a start already past a faced edge gives 0.
float AimGuide::ToFieldEdge(Vec3 from, Vec3 direction) {
    float t = std::numeric_limits<float>::max();
    if (direction.x > 0) t = std::min(t, (PlayField::kHalfWidth - from.x) / direction.x);
    if (direction.x < 0) t = std::min(t, (-PlayField::kHalfWidth - from.x) / direction.x);
    if (direction.y > 0) t = std::min(t, (PlayField::kHalfHeight - from.y) / direction.y);
    if (direction.y < 0) t = std::min(t, (-PlayField::kHalfHeight - from.y) / direction.y);
    return std::max(t == std::numeric_limits<float>::max() ? 0.f : t, 0.f);
}

void AimGuide::Draw(const Scene& scene, Vec3 from, Vec3 direction, DrawList& out) const {
    const float length = std::hypot(direction.x, direction.y);
    if (length <= 0) return;
    const Vec3 dir{direction.x / length, direction.y / length, 0};
    balls_.clear();
    scene.ForEachComponent<Chain>([this](const Chain& chain) {
        for (const auto& ref : chain.balls) {
            const Ball* s = ref.Get();
            // Exploding balls do not stop the line.
            if (s && s->status != Ball::Status::Exploding) balls_.push_back(s->Position());
        }
    });
    // Two balls touch when their centres are one diameter apart.
    const std::optional<float> hit = FirstContact(from, dir, balls_, Ball::DIAMETER);
    const float end = hit ? *hit : ToFieldEdge(from, dir);
    // A contact nearer than kFirstDot gets no dots, only the mark below.
    for (float t = kFirstDot; t < end; t += kDotSpacing) {
        out.Circle({from.x + dir.x * t, from.y + dir.y * t, kNear}, kDotRadius, kDot,
                   UiLayers::kField);
    }
    if (hit) {
        // Where the fired ball will be when it touches the chain.
        const Vec3 at{from.x + dir.x * end, from.y + dir.y * end, kNear};
        out.Circle(at, Ball::DIAMETER / 2, kMark, UiLayers::kField);
        out.Circle(at, kDotRadius * 1.6f, kDot, UiLayers::kField);
    }
}

bool AimGuide::Shown() const {
    // The setting is read again only after a change, not on every frame.
    const uint32_t generation = PlayerSettings::Generation();
    // The first call needs cached_, since a generation of 0 would match the initial value.
    if (!cached_ || generation != generation_) {
        if (!cached_) level_ = Progress::GetCurrentLevel();
        shown_ = PlayerSettings::AimGuide(level_);
        generation_ = generation;
        cached_ = true;
    }
    return shown_;
}
