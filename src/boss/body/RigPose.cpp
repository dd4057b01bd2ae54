/*
 * Computes where a boss's parts sit and how they turn, stretch and fade at one moment, by
 * arithmetic alone: nothing is stored, so the same part and moment give the same pose. Progress
 * turns the seconds into u, which runs from 0 to 1; Root poses the whole body with it, and Part
 * hands it to the function for the part's role. One-off moves follow u, while sways, orbits and
 * flicker mostly follow the body's clock, often shifted by the part's phase. Many role functions
 * set a resting motion first, which the animation's case then replaces or adds to.
 */
#include "boss/body/RigPose.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kTau = 2 * kPi;

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
// Fast at first and slowing towards 1: half-way through it has already reached 0.75.
float EaseOut(float u) {
    return 1 - (1 - u) * (1 - u);
}
// Overshoots a little past 1 before settling: things that pop into place.
float EaseOutBack(float u) {
    // Starts at 0 and ends at 1, with a peak of about 1.1 near u = 0.58.
    const float c = 1.7f, v = u - 1;
    return 1 + (c + 1) * v * v * v + c * v * v;
}
// A quick strike out and a slower return: punches and recoils, peaking at a quarter.
float Strike(float u) {
    // Both halves meet at 1 when u is 0.25, so nothing jumps; u = 0.125 gives 0.75 going out and u
    // = 0.625 gives 0.5 coming back. It is 0 at both ends, so a motion scaled by it begins and
    // ends at rest.
    return u < 0.25f ? EaseOut(u / 0.25f) : 1 - Clamp01((u - 0.25f) / 0.75f);
}
// A sine between -1 and 1. `phase` counts in turns, not radians, so 0.25 starts at the peak. Whole
// turns are dropped in double before the cast, since a float would lose the fraction as the clock
// grows.
float Oscillation(double clock, float hz, float phase) {
    return std::sin(static_cast<float>(std::fmod(clock * hz + phase, 1.0)) * kTau);
}
// Clamps before the cast, because converting a float outside the range of uint8_t is undefined.
// The fraction is cut off: 140.25 becomes 140.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f));
}
Color Tinted(float r, float g, float b) {
    return {Byte(r), Byte(g), Byte(b), 255};
}
// Whether a part on `side` fires in this animation.
bool Fires(float side, BossAnimation a) {
    // A negative side is left, a positive one right and exactly 0 the centre. Shoot belongs to the
    // centre alone, so side guns stay still on it.
    switch (a) {
        case BossAnimation::Shoot:
            return side == 0;
        case BossAnimation::ShootLeft:
            return side < 0;
        case BossAnimation::ShootRight:
            return side > 0;
        default:
            return false;
    }
}
// A fist punches with both hands on "shoot", and with its own side's on the aimed ones.
bool Punches(float side, BossAnimation a) {
    // Fires alone would leave out the side fists on a plain Shoot, which it grants only to side 0.
    return a == BossAnimation::Shoot || (side != 0 && Fires(side, a));
}

PartPose EyePose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    // A blink every few seconds, the eyes of one look out of step.
    const double period = 3.4;
    // The phase shifts the blink by 1.3 seconds per unit: at phase 0.5 an eye blinks 0.65 seconds
    // ahead of one at phase 0. The lid is down for 0.16 seconds of each period, and only the idle
    // case uses the result.
    const double inBlink = std::fmod(m.clock + p.phase * 1.3, period);
    const float blink = inBlink < 0.16 ? 0.12f : 1.f;
    switch (m.animation) {
        case BossAnimation::Hit:
            pose.scaleY = u < 0.7f ? 0.3f : 1.f;
            break;
        case BossAnimation::Die:
            // The floor leaves a thin slit from about u = 0.84 on, where the height would
            // otherwise go below zero and flip the eye.
            pose.scaleY = std::max(0.08f, 1 - u * 1.1f);
            break;
        case BossAnimation::Caution:
            pose.scaleX = pose.scaleY = 1.15f + 0.05f * Oscillation(m.clock, 6, 0);
            break;
        case BossAnimation::Vanish:
            pose.scaleY = std::max(0.f, 1 - u * 1.6f);
            break;
        case BossAnimation::Appear:
            pose.scaleY = u < 0.5f ? 0.1f : EaseOutBack((u - 0.5f) * 2);
            break;
        case BossAnimation::Hello:
            pose.scaleX = pose.scaleY = 1 + 0.15f * std::sin(u * kPi);
            break;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            pose.scaleY = 1 - 0.35f * Strike(u);
            break;
        case BossAnimation::Idle:
            pose.scaleY = blink;
            break;
    }
    return pose;
}

PartPose PupilPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    if (m.lookAt) {
        // Both points are relative to the body's centre, so their difference is the way from this
        // pupil to the target. Depth is dropped because the pupil slides only in the plane.
        Vec3 towards = *m.lookAt - p.at;
        towards.z = 0;
        const float l = towards.Length();
        // A target 1 unit away or more gets the full reach and one at 0.5 gets half, so the pupil
        // does not snap from side to side as a target passes over it. The check avoids dividing by
        // zero when the target is right on the pupil.
        if (l > 1e-4f) pose.offset = towards / l * (p.reach * std::min(1.f, l));
    }
    switch (m.animation) {
        case BossAnimation::Hit:
            // Added to the gaze, so the pupil trembles while still following its target; the death
            // below replaces the gaze instead.
            pose.offset += Vec3{p.reach * 0.4f * std::sin(m.seconds * 50), 0};
            pose.scaleX = pose.scaleY = 0.8f;
            break;
        case BossAnimation::Die:
            // It closes with the eye around it, a little sooner, so it never floats alone.
            pose.offset = {0, p.reach * u};
            pose.scaleY = std::max(0.f, 1 - u * 1.25f);
            break;
        case BossAnimation::Caution:
            pose.scaleX = pose.scaleY = 0.65f;
            break;
        case BossAnimation::Vanish:
            pose.scaleX = pose.scaleY = std::max(0.f, 1 - u * 1.8f);
            break;
        case BossAnimation::Appear:
            // The eye starts to open at 0.5 and is about 0.7 open at 0.6, when the pupil begins to
            // grow. Vanish keeps the order in reverse: the pupil is gone at about 0.56, the eye at
            // 0.625.
            pose.scaleX = pose.scaleY = u < 0.6f ? 0.f : EaseOutBack((u - 0.6f) / 0.4f);
            break;
        default:
            break;
    }
    return pose;
}

PartPose LimbPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    const float sway = Oscillation(m.clock, 0.7f, p.phase);
    // This sway stands wherever no case below overwrites it, as for the hand that does not punch
    // on an aimed shot.
    pose.rotation = 6 * sway;
    pose.offset = {0, 0.03f * sway};
    switch (m.animation) {
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            if (Punches(p.side, m.animation)) {
                const float k = Strike(u);
                pose.offset = {p.side * 0.08f * k, -p.reach * k};
                pose.scaleX = pose.scaleY = 1 + 0.2f * k;
                pose.rotation = -p.side * 12 * k;
            }
            break;
        case BossAnimation::Hello:
            if (p.side > 0) {
                const float lift = std::sin(u * kPi);
                pose.offset = {0.1f * lift, p.reach * 0.8f * lift};
                // The second sine makes two and a half swings, and `lift` fades them in and out.
                // At u = 0.5 both are 1, which gives the full 25 degrees.
                pose.rotation = 25 * lift * std::sin(u * 5 * kTau / 2);
            }
            break;
        case BossAnimation::Hit:
            pose.offset = {p.side * 0.16f * (1 - u), 0.05f * (1 - u)};
            pose.rotation = p.side * 28 * (1 - u);
            break;
        case BossAnimation::Die:
            pose.offset = {p.side * 0.05f * u, -0.3f * u};
            pose.rotation = -p.side * 45 * u;
            break;
        case BossAnimation::Caution:
            pose.offset = {0, 0.14f + 0.02f * Oscillation(m.clock, 9, 0)};
            pose.rotation = -p.side * 18;
            break;
        case BossAnimation::Vanish:
            // Draws the limb in towards the body's centre: one resting at x = 1 ends at x = 0.4.
            // Appear runs the same path backwards and so ends at the rest place.
            pose.offset = p.at * (-0.6f * u);
            break;
        case BossAnimation::Appear:
            pose.offset = p.at * (-0.6f * (1 - u));
            break;
        case BossAnimation::Idle:
            break;
    }
    return pose;
}

PartPose GunPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    pose.rotation = 3 * Oscillation(m.clock, 0.5f, p.phase);
    if (Fires(p.side, m.animation)) {
        const float k = Strike(u);
        pose.offset = {0, p.reach * k};
        pose.scaleY = 1 - 0.12f * k;
        pose.scaleX = 1 + 0.08f * k;
        // Cancels the idle sway, so the gun stands straight while it recoils.
        pose.rotation = 0;
    } else if (m.animation == BossAnimation::Caution && p.side == 0) {
        // The main gun draws back as it charges.
        pose.offset = {0, p.reach * 0.5f * Clamp01(m.seconds * 2)};
        // Has to follow the line above, which sets the whole offset and would wipe out this
        // tremble.
        pose.offset.x = 0.01f * Oscillation(m.clock, 14, 0);
    } else if (m.animation == BossAnimation::Hit) {
        pose.rotation = p.side * 15 * (1 - u);
    } else if (m.animation == BossAnimation::Die) {
        // A side of 0 would cancel the tilt, so the centre gun tips the way a right-hand one does.
        pose.rotation = (p.side == 0 ? 1 : p.side) * -30 * u;
        pose.offset = {0, -0.1f * u};
    }
    return pose;
}

PartPose MuzzlePose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    pose.alpha = 0;
    if (Fires(p.side, m.animation) && u < 0.35f) {
        // Stretches the first 35% of the animation over 0..1, so the flash is over early. At u =
        // 0.175, v is 0.5: alpha 0.75, scale 1 and a turn of 20 degrees.
        const float v = u / 0.35f;
        pose.alpha = 1 - v * v;
        pose.scaleX = pose.scaleY = 0.6f + 0.8f * v;
        pose.rotation = 40 * v;
    } else if (m.animation == BossAnimation::Caution && p.side == 0) {
        // The charge gathering at the barrel's mouth.
        const float grow = Clamp01(m.seconds);
        // The base climbs from 0.35 to 0.7 in one second and the flicker moves it by 0.2 either
        // way, so alpha stays between 0.15 and 0.9.
        pose.alpha = 0.35f + 0.35f * grow + 0.2f * Oscillation(m.clock, 8, 0);
        pose.scaleX = pose.scaleY = 0.35f + 0.45f * grow;
        pose.rotation = static_cast<float>(std::fmod(m.clock * 240, 360.0));
    }
    return pose;
}

PartPose OrbiterPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    float radius = p.reach * (1 + 0.05f * Oscillation(m.clock, 0.8f, p.phase));
    // The phase is the place on the ring in turns: 0, 0.25, 0.5 and 0.75 would spread four
    // orbiters evenly. At 0.12 turns a second a lap takes about 8.3 seconds.
    float angle = kTau * static_cast<float>(std::fmod(p.phase + m.clock * 0.12, 1.0));
    float spin = 0;
    switch (m.animation) {
        case BossAnimation::Hello:
            // The shards fly in from afar and lock into their ring.
            radius = p.reach * (3.2f - 2.2f * EaseOut(u));
            // Half a turn ahead at the start and none at the end, so a shard spirals into its
            // usual place while the radius falls from 3.2 times the reach to 1.
            angle += (1 - EaseOut(u)) * kPi;
            pose.alpha = Clamp01(u * 2);
            break;
        case BossAnimation::Hit:
            // Only an orbiter at phase exactly 0 is knocked out of the ring and back; its spin is
            // one full turn, so it ends facing as it would have anyway. The others just swell and
            // settle.
            if (p.phase == 0) {
                radius += 0.7f * std::sin(u * kPi);
                spin = 360 * u;
            } else {
                radius *= 1 + 0.12f * (1 - u);
            }
            break;
        case BossAnimation::Die:
            radius *= 1 + 2.5f * u;
            spin = 200 * u;
            pose.alpha = 1 - u;
            break;
        case BossAnimation::Caution:
            angle += kTau * m.seconds * 0.6f;
            radius *= 1 + 0.1f * Oscillation(m.clock, 4, 0);
            break;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            radius *= 1 - 0.3f * std::sin(u * kPi);
            angle += kTau * 0.5f * EaseOut(u);
            break;
        case BossAnimation::Vanish:
            radius *= 1 - EaseOut(u);
            break;
        case BossAnimation::Appear:
            radius *= EaseOutBack(u);
            break;
        case BossAnimation::Idle:
            break;
    }
    // The ring is measured from the body's centre but a pose from the part's rest place, so the
    // rest place is taken off; otherwise it would shift the ring.
    pose.offset = Vec3{std::cos(angle), std::sin(angle)} * radius - p.at;
    // Taking off 90 degrees points the part's own y axis outwards: at a ring angle of 90 the turn
    // is 0, and at 0 it is -90.
    pose.rotation = angle * 180 / kPi - 90 + spin;
    return pose;
}

PartPose TentaclePose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    // A centre tentacle bends like a right-hand one, since multiplying by a side of 0 would leave
    // it without any reaction.
    const float bend = p.side == 0 ? 1.f : p.side;
    pose.rotation = 14 * Oscillation(m.clock, 0.6f, p.phase);
    switch (m.animation) {
        case BossAnimation::Hello:
            pose.rotation *= 2.2f;
            break;
        case BossAnimation::Hit:
            pose.rotation += bend * 35 * (1 - u);
            break;
        case BossAnimation::Die:
            pose.rotation += bend * 50 * u;
            pose.scaleY = 1 - 0.4f * u;
            break;
        case BossAnimation::Caution:
            pose.rotation = 22 * Oscillation(m.clock, 2.5f, p.phase);
            break;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            pose.rotation -= bend * 25 * Strike(u);
            break;
        case BossAnimation::Vanish:
            pose.scaleY = pose.scaleX = std::max(0.f, 1 - u * 1.4f);
            break;
        case BossAnimation::Appear:
            pose.scaleY = pose.scaleX = EaseOutBack(u);
            break;
        case BossAnimation::Idle:
            break;
    }
    return pose;
}

PartPose AntennaPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    pose.rotation = 7 * Oscillation(m.clock, 0.9f, p.phase);
    // The charge in the tips flickers on its own irregular beat.
    float rate = m.animation == BossAnimation::Caution ? 22.f : 9.f;
    int beat = static_cast<int>(m.clock * rate + p.phase * 7);
    // Scrambles the beat number, wrapping as unsigned arithmetic may, so that two of its bits dim
    // roughly one beat in four. The same beat gives the same light, so the flicker needs no stored
    // random state.
    uint32_t h = static_cast<uint32_t>(beat) * 2654435761u;
    float lit = ((h >> 13) & 3) == 0 ? 0.55f : 1.f;
    pose.tint = Tinted(255 * lit, 255 * lit, 255 * lit);
    switch (m.animation) {
        case BossAnimation::Hit:
            pose.rotation += p.side * 30 * (1 - u);
            break;
        case BossAnimation::Die:
            pose.rotation += p.side * 60 * u;
            // Replaces the flicker with a steady grey, so the tips go dead.
            pose.tint = Tinted(150, 150, 150);
            break;
        case BossAnimation::Caution:
            pose.rotation = 12 * Oscillation(m.clock, 5, p.phase);
            break;
        case BossAnimation::Hello:
            pose.rotation += p.side * 20 * std::sin(u * kPi);
            break;
        default:
            break;
    }
    return pose;
}

PartPose LegPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    // Vanish, Appear and Idle keep this slow stride; the other animations replace it rather than
    // add to it.
    pose.rotation = 5 * Oscillation(m.clock, 1.4f, p.phase);
    switch (m.animation) {
        case BossAnimation::Hello:
            pose.rotation = 16 * Oscillation(m.clock, 3, p.phase);
            break;
        case BossAnimation::Hit:
            pose.rotation = p.side * 22 * (1 - u);
            break;
        case BossAnimation::Die:
            pose.rotation = -p.side * 55 * u;
            pose.offset = {-p.side * 0.04f * u, 0.05f * u};
            break;
        case BossAnimation::Caution:
            pose.rotation = 9 * Oscillation(m.clock, 7, p.phase);
            break;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            pose.rotation = -p.side * 12 * Strike(u);
            break;
        case BossAnimation::Vanish:
        case BossAnimation::Appear:
        case BossAnimation::Idle:
            break;
    }
    return pose;
}

PartPose LampPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    pose.alpha = 0.55f + 0.3f * Oscillation(m.clock, 0.8f, p.phase);
    switch (m.animation) {
        case BossAnimation::Caution:
            // A hard blink, six times a second, lit for the first half of each. The phase is left
            // out, so the lamps blink together.
            pose.alpha = std::fmod(m.clock * 6, 1.0) < 0.5 ? 1.f : 0.2f;
            pose.scaleX = pose.scaleY = 1.35f;
            break;
        case BossAnimation::Hit:
            pose.alpha = 1;
            pose.scaleX = pose.scaleY = 1 + 0.4f * (1 - u);
            break;
        case BossAnimation::Die:
            pose.alpha = std::fmod(m.clock * 3, 1.0) < 0.5 ? 0.6f * (1 - u) : 0.1f;
            break;
        default:
            break;
    }
    return pose;
}

PartPose GlowPose(const RigPart& p, const PoseMoment& m, float u) {
    PartPose pose;
    pose.alpha = 0.65f + 0.25f * Oscillation(m.clock, 0.5f, p.phase);
    switch (m.animation) {
        case BossAnimation::Caution:
            pose.alpha = 0.6f + 0.4f * Oscillation(m.clock, 3, 0);
            // Shares its rate and zero phase with the pulse in Root, so glow and body swell
            // together.
            pose.scaleX = pose.scaleY = 1.2f + 0.1f * Oscillation(m.clock, 3, 0);
            break;
        case BossAnimation::Shoot:
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight:
            pose.scaleX = pose.scaleY = 1 + 0.3f * Strike(u);
            pose.alpha = 1;
            break;
        case BossAnimation::Hit:
            pose.alpha = 1;
            break;
        case BossAnimation::Die:
            // Multiplied rather than set, so the fade starts from wherever the pulse stood.
            pose.alpha *= 1 - u;
            break;
        default:
            break;
    }
    return pose;
}
}  // namespace

float PoseMoment::Progress() const {
    // Without a length the animation counts as finished, which also keeps the divisions below from
    // a zero divisor.
    if (duration <= 0) return 1;
    if (RowOf(animation).holds) return Clamp01(seconds / duration);
    // With a duration of 2, 2.5 seconds gives 0.25. A looping animation never reaches 1: at its
    // full length it is back at 0.
    return static_cast<float>(std::fmod(seconds, duration) / duration);
}

PartPose RigPose::Root(const PoseMoment& m) {
    PartPose pose;
    const float u = m.Progress();
    switch (m.animation) {
        case BossAnimation::Idle: {
            // One breath per run, ending at 0 where it began, so a repeat shows no seam. The body
            // narrows as it grows taller.
            const float breath = std::sin(u * kTau);
            pose.offset = {0, 0.04f * breath};
            pose.scaleY = 1 + 0.03f * breath;
            pose.scaleX = 1 - 0.02f * breath;
            break;
        }
        case BossAnimation::Hello:
            pose.offset = {0, 0.28f * std::sin(u * kPi)};
            // The growth is done at u = 0.625; the hop and the fading wobble go on after it.
            pose.scaleX = pose.scaleY = 0.75f + 0.25f * EaseOutBack(std::min(1.f, u * 1.6f));
            pose.rotation = 7 * std::sin(u * 2 * kTau) * (1 - u);
            break;
        case BossAnimation::Hit: {
            const float left = 1 - u;
            pose.offset = {0.09f * std::sin(m.seconds * 45) * left, 0.04f * left};
            pose.scaleX = 1 + 0.12f * left;
            pose.scaleY = 1 - 0.1f * left;
            pose.rotation = 6 * std::sin(m.seconds * 30) * left;
            // Only green and blue drop, to 165 at first, so the body flushes red and clears as the
            // hit wears off.
            pose.tint = Tinted(255, 255 - 90 * left, 255 - 90 * left);
            break;
        }
        case BossAnimation::Die: {
            // The shake widens from 0.03 to 0.12 as the boss dies, unlike the one for a hit, which
            // fades.
            const float shake = 0.03f + 0.09f * u;
            pose.offset = {shake * std::sin(m.seconds * 55), -0.18f * u};
            pose.rotation = 12 * u * std::sin(m.seconds * 7);
            pose.scaleY = 1 - 0.22f * u;
            pose.scaleX = 1 + 0.08f * u;
            const float grey = 255 - 130 * u;
            pose.tint = Tinted(grey, grey * 0.92f, grey * 0.9f);
            break;
        }
        case BossAnimation::Shoot: {
            const float k = Strike(u);
            pose.offset = {0, 0.12f * k};
            pose.scaleY = 1 + 0.08f * k;
            pose.scaleX = 1 - 0.05f * k;
            break;
        }
        case BossAnimation::ShootLeft:
        case BossAnimation::ShootRight: {
            const float k = Strike(u);
            const float side = m.animation == BossAnimation::ShootLeft ? -1.f : 1.f;
            pose.offset = {side * 0.1f * k, 0.04f * k};
            pose.rotation = -side * 10 * k;
            break;
        }
        case BossAnimation::Caution: {
            const float pulse = 0.5f + 0.5f * Oscillation(m.clock, 3, 0);
            pose.offset = {0.025f * Oscillation(m.clock, 11, 0), 0};
            pose.scaleX = pose.scaleY = 1 + 0.05f * pulse;
            pose.tint = Tinted(255, 255 - 100 * pulse, 255 - 110 * pulse);
            break;
        }
        case BossAnimation::Vanish: {
            const float e = EaseOut(u);
            // Shrinks to a fifth, not to nothing; it is alpha that makes the body disappear.
            pose.scaleX = 1 - 0.8f * e;
            pose.scaleY = 1 - 0.8f * e;
            pose.rotation = 120 * u * u;
            pose.offset = {0, 0.1f * e};
            pose.alpha = 1 - u;
            break;
        }
        case BossAnimation::Appear:
            pose.scaleX = pose.scaleY = 0.2f + 0.8f * EaseOutBack(u);
            pose.rotation = -60 * (1 - EaseOut(u));
            pose.alpha = Clamp01(u * 2.5f);
            break;
    }
    return pose;
}

PartPose RigPose::Part(const RigPart& part, const PoseMoment& m) {
    const float u = m.Progress();
    switch (part.role) {
        case PartRole::Body:
            // Root already carries the body's motion, and a pose here would be applied on top of
            // it.
            return {};
        case PartRole::Eye:
            return EyePose(part, m, u);
        case PartRole::Pupil:
            return PupilPose(part, m, u);
        case PartRole::Limb:
            return LimbPose(part, m, u);
        case PartRole::Gun:
            return GunPose(part, m, u);
        case PartRole::Muzzle:
            return MuzzlePose(part, m, u);
        case PartRole::Orbiter:
            return OrbiterPose(part, m, u);
        case PartRole::Tentacle:
            return TentaclePose(part, m, u);
        case PartRole::Antenna:
            return AntennaPose(part, m, u);
        case PartRole::Leg:
            return LegPose(part, m, u);
        case PartRole::Lamp:
            return LampPose(part, m, u);
        case PartRole::Glow:
            return GlowPose(part, m, u);
    }
    return {};
}
