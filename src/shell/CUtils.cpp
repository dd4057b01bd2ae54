/*
 * Supplies weighted random picks, a sideways-shifted middle point and the current time. The random
 * draws share the one generator in Rng, which starts from the same fixed seed in each run.
 */
#include "CUtils.h"

#include <ctime>

#include "platform/Random.h"

int CUtils::RngIndex(size_t count) { return Rng().Range(0, static_cast<int>(count)); }

int CUtils::ChooseRandomWithProbs(const std::vector<float>& weights) {
    return ChooseRandomWithProbs(weights, Rng().Value());
}

// Takes each weight off x until x falls inside one. With weights {1, 3} and r = 0.5, x starts at
// 2, passes the first weight with 1 left and lands in the second, so the answer is 1. An empty
// list gives -1.
int CUtils::ChooseRandomWithProbs(const std::vector<float>& weights, float r) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (float w : weights) sum += w;
    float x = sum * r;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (x < weights[i]) return static_cast<int>(i);
        x -= weights[i];
    }
    // r = 1 or rounding: the last index.
    return static_cast<int>(weights.size()) - 1;
}

Vec3 CUtils::GetMiddlePoint(Vec3 begin, Vec3 end, float delta) {
    Vec3 d = end - begin;
    Vec3 m = begin + d * 0.5f;
    Vec3 p(-d.y, d.x, 0);
    float len = p.Length();
    // Coinciding ends give no direction; the zero vector avoids dividing by zero and leaves the
    // middle unshifted.
    p = len > 0.00001f ? p / len : Vec3{};
    return m + p * delta;
}

Random& CUtils::Rng() {
    static Random fallback(12345);
    return fallback;
}

double CUtils::GetCurrentTime() { return static_cast<double>(std::time(nullptr)); }
