/*
 * Boils painted pictures down to single numbers a test can compare: mean hue, the gap between two
 * hues, and mean opacity from 0 to 1. Collect gathers what a draw function paints, by name, for
 * measuring.
 */
#pragma once
#include <cmath>
#include <map>
#include <string>

#include "art/ArtLibrary.h"
#include "platform/Image.h"

// Measurements on painted pictures, as a player's eye would judge them.
struct ArtProbe {
    using Pictures = std::map<std::string, Image>;

    static Pictures Collect(void (*draw)(const ArtSink&)) {
        Pictures out;
        draw([&](const std::string& name, Image image) { out[name] = std::move(image); });
        return out;
    }

    // Mean hue in degrees of the clearly coloured, visible pixels; -1 when there are none.
    static float MeanHue(const Image& image) {
        double sx = 0, sy = 0;
        for (const Color& c : image.pixels) {
            if (c.a < 200) continue;
            float r = c.r / 255.f, g = c.g / 255.f, b = c.b / 255.f;
            float mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
            // The brightness test comes first and so keeps black from dividing by zero; pixels
            // that pass both tests have d above 0.
            if (mx < 0.25f || (mx - mn) / mx < 0.4f) continue;
            float h = 0, d = mx - mn;
            if (mx == r)
                h = std::fmod((g - b) / d + 6.f, 6.f);
            else if (mx == g)
                h = (b - r) / d + 2.f;
            else
                h = (r - g) / d + 4.f;
            // Hues are averaged as directions weighted by d, because 350 and 10 degrees must give
            // 0, not 180.
            double rad = h / 6.0 * 2 * M_PI;
            sx += std::cos(rad) * d;
            sy += std::sin(rad) * d;
        }
        if (sx == 0 && sy == 0) return -1;
        double deg = std::atan2(sy, sx) * 180 / M_PI;
        return static_cast<float>(deg < 0 ? deg + 360 : deg);
    }

    static float HueGap(float a, float b) {
        // The short way round the circle: 350 and 10 are 340 apart, which gives 20. Both hues must
        // lie within 0 to 360.
        float d = std::fabs(a - b);
        return std::fmin(d, 360.f - d);
    }

    static float MeanAlpha(const Image& image) {
        double sum = 0;
        for (const Color& c : image.pixels)
            sum += c.a;
        return static_cast<float>(sum / image.pixels.size() / 255.0);
    }
};
