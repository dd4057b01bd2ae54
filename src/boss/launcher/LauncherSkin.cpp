/*
 * Draws the launcher from what its skeleton is playing: the animation's name gives the pose and
 * grade, and its track time drives the motion. Current reads track 1, which LauncherBody and
 * LauncherEntrance write, and LookOf parses the name. Draw turns the look into offset, scale,
 * alpha, glow and flash, then stacks the sprites. Update separately slides the barrel according to
 * partsShown, and the hit state from LauncherBody can add frost over any pose.
 */
#include "boss/launcher/LauncherSkin.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "boss/launcher/LauncherBody.h"
#include "platform/DrawList.h"
#include "platform/GameTime.h"
#include "platform/Object.h"
#include "platform/SkeletonAnimation.h"
#include "play/launcher/Launcher.h"
#include "shell/core/RunState.h"
#include "shell/ui/UiLayers.h"

namespace {
constexpr float kTwoPi = 6.2831853f;
// How fast the barrel slides out once it is shown, per second.
constexpr float kBarrelSpeed = 5.0f;

struct Named {
    const char* prefix;
    LauncherSkin::Pose pose;
    float duration;
};
// Names are one of these prefixes followed by the grade's digits; a new pose needs a row here to
// be recognised and to get its duration.
constexpr Named kPoses[] = {
    {"begin", LauncherSkin::Pose::Begin, LauncherSkin::kBeginTime},
    {"idle", LauncherSkin::Pose::Idle, LauncherSkin::kIdleTime},
    {"dongbang", LauncherSkin::Pose::Frozen, LauncherSkin::kFrozenShake},
    {"ban", LauncherSkin::Pose::Firing, LauncherSkin::kRecoilTime},
};

// Cubic ease that starts fast and settles: t = 0.5 already gives 0.875.
float EaseOut(float t) {
    const float u = 1.f - std::clamp(t, 0.f, 1.f);
    return 1.f - u * u * u;
}

// Clamped first, because converting an out-of-range float to uint8_t is undefined.
uint8_t Alpha(float a) {
    return static_cast<uint8_t>(std::clamp(a, 0.f, 1.f) * 255.f);
}
}  // namespace

LauncherSkin::Look LauncherSkin::LookOf(const std::string& animation, float time,
                                        int fallbackGrade) {
    // A name that matches no row keeps this look: the default pose with the caller's grade,
    // clamped to the grades that exist.
    Look look;
    look.grade = std::clamp(fallbackGrade, 1, kGrades);
    for (const Named& n : kPoses) {
        const std::string_view prefix = n.prefix;
        // The size test rejects a bare prefix, so at least one digit is left to parse.
        if (animation.size() <= prefix.size() || animation.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        const std::string digits = animation.substr(prefix.size());
        // Two digits at most keeps stoi well within range; "idle2" gives Idle at grade 2, while
        // "idle_2" is not matched.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }) ||
            digits.size() > 2) {
            continue;
        }
        look.pose = n.pose;
        look.grade = std::clamp(std::stoi(digits), 1, kGrades);
        look.time = time;
        return look;
    }
    return look;
}

// Gives the skeleton a length for each pose at each grade, under the same names that LookOf
// parses.
void LauncherSkin::SetDurations(SkeletonAnimation& body) {
    for (int g = 1; g <= kGrades; ++g) {
        for (const Named& n : kPoses) {
            body.SetDuration(n.prefix + std::to_string(g), n.duration);
        }
    }
}

LauncherSkin::Look LauncherSkin::Current() const {
    const SkeletonAnimation* b = body.Get();
    if (!b) return LookOf("", 0, RunState::Of(engine()).cannonGrade);
    return LookOf(b->CurrentAnimation(1), b->TrackTime(1), RunState::Of(engine()).cannonGrade);
}

bool LauncherSkin::ShowsFrost() const {
    const LauncherBody* h = hits.Get();
    // The hit state keeps the frost on after the short frozen animation has given way to idle
    // while shots are still blocked.
    return (h && h->Frozen()) || Current().pose == Pose::Frozen;
}

void LauncherSkin::Update() {
    const float step = kBarrelSpeed * GameTime::kDeltaTime;
    // Hiding takes the barrel away in a single step, while showing it takes 1 / 5 = 0.2 seconds.
    barrelOut_ = std::clamp(barrelOut_ + (partsShown ? step : -1.f), 0.f, 1.f);
}

void LauncherSkin::Draw(DrawList& out) const {
    const Object& carrier = object();
    const Look look = Current();
    const float size = Launcher::LAUNCHER_SIZE;
    const float rotation = carrier.Rotation();
    const float radians = rotation / 57.2957795f;
    // The barrel's direction: at rotation 0 it is (0, 1), and recoil, barrel slide and muzzle
    // flash all follow it.
    const Vec3 up(-std::sin(radians), std::cos(radians), 0);
    Vec3 at = carrier.Position();
    at.z += 0.5f;
    float scale = 1, alpha = 1, glow = 0.5f, glowScale = 1.75f, flash = 0;
    switch (look.pose) {
        case Pose::Begin: {
            // Up from below the field's edge, growing as it comes, its halo opening wide.
            const float e = EaseOut(look.time / kBeginTime);
            at.y -= 0.9f * (1 - e);
            scale = 0.55f + 0.45f * e;
            // Fully opaque after a third of the rise.
            alpha = std::min(1.f, look.time / kBeginTime * 3);
            glow = 0.9f * e;
            glowScale = 0.4f + 1.6f * e;
            break;
        }
        case Pose::Idle:
            // Swings between 0.3 and 0.9, one whole cycle per idle loop, so the glow does not jump
            // when the loop restarts.
            glow = 0.6f + 0.3f * std::sin(look.time / kIdleTime * kTwoPi);
            break;
        case Pose::Frozen:
            if (look.time < kFrozenShake) {
                const float fade = 1 - look.time / kFrozenShake;
                // The shake runs sideways to the barrel and dies out to nothing at kFrozenShake.
                at = at + Vec3(std::cos(radians), std::sin(radians), 0) *
                              (0.06f * fade * std::sin(look.time * 70.f));
            }
            glow = 0;
            break;
        case Pose::Firing: {
            const float t = std::clamp(look.time / kRecoilTime, 0.f, 1.f);
            // The kick is largest at the moment of firing, 0.12 back, and eases home as the flash
            // fades.
            at = at - up * (0.12f * (1 - t));
            flash = 1 - t;
            break;
        }
    }
    const bool frost = ShowsFrost();
    // Needed besides the Frozen case, since frost can lie over another pose that has set a glow.
    if (frost) glow = 0;
    const std::string skin = "launcher_" + std::to_string(look.grade);
    const float s = size * scale;
    const int layer = UiLayers::kField;
    if (glow > 0) {
        out.Sprite(TextureId::Named(skin + "_glow"), at + Vec3(0, 0, 0.1f),
                   {s * glowScale, s * glowScale}, rotation,
                   Color(255, 255, 255, Alpha(glow * alpha)), layer);
    }
    if (barrelOut_ > 0) {
        // The barrel slides out from under the dome.
        const Vec3 barrel = at - up * (0.35f * (1 - barrelOut_)) + Vec3(0, 0, 0.05f);
        out.Sprite(TextureId::Named(skin + "_barrel"), barrel, {s, s}, rotation,
                   Color(255, 255, 255, Alpha(alpha)), layer);
    }
    out.Sprite(TextureId::Named(skin + "_base"), at, {s, s}, rotation,
               Color(255, 255, 255, Alpha(alpha)), layer);
    if (frost) {
        out.Sprite(TextureId::Named("launcher_frost"), at - Vec3(0, 0, 0.05f),
                   {s * 1.08f, s * 1.08f}, rotation, Color(255, 255, 255, 235), layer);
    }
    // No flash while the barrel is half stowed or less, as there is no mouth for it to come from.
    if (flash > 0 && barrelOut_ > 0.5f) {
        const Vec3 mouth = at + up * (s * 0.52f) - Vec3(0, 0, 0.06f);
        const float f = 0.35f + 0.35f * flash;
        out.Sprite(TextureId::Named("launcher_flash"), mouth, {f, f}, rotation,
                   Color(255, 255, 255, Alpha(flash)), layer);
    }
}
