/*
 * Builds the logo from stroke letters and paints it in layers from one shared distance field. Word
 * gives the letters in unit size; Draw scales and places them along an arch, stores each pixel's
 * distance to the nearest stroke, then paints shadow, outlines, face and shine by reading that
 * field at different offsets. The field must be complete before the first layer is painted.
 */
#include "art/TitleArt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Sdf.h"

namespace {
// Letters are strokes in a box one unit tall (y down); `width` is the advance without gap.
struct Letter {
    float width;
    std::vector<Outline> strokes;
};

Outline Line(std::initializer_list<Outline::Point> pts) {
    return Outline(pts, false);
}

std::vector<Letter> Word() {
    // Runs backwards through 264 degrees, from the upper right over the top and left to the lower
    // right, leaving the opening on the right.
    Letter c{0.82f, {Outline::Arc(0.5f, 0.5f, 0.5f, 42, -222, 14)}};
    Letter h{
        0.78f,
        {Line({{0, 0}, {0, 1}}), Line({{0.78f, 0}, {0.78f, 1}}), Line({{0, 0.5f}, {0.78f, 0.5f}})}};
    Letter a{0.9f, {Line({{0, 1}, {0.45f, 0}, {0.9f, 1}}), Line({{0.2f, 0.64f}, {0.7f, 0.64f}})}};
    // A lone upright has no width of its own; the gaps on either side make its room.
    Letter i{0.f, {Line({{0, 0}, {0, 1}})}};
    Letter n{0.8f, {Line({{0, 1}, {0, 0}, {0.8f, 1}, {0.8f, 0}})}};
    // The upper bowl ends at the bottom of its circle, y 0.53, and the lower one starts at the top
    // of its own, y 0.47. Adding the points to one path joins them with a short edge.
    Outline s = Outline::Arc(0.37f, 0.265f, 0.265f, 62, -180, 12);
    Outline lower = Outline::Arc(0.37f, 0.735f, 0.265f, 0, 242, 12);
    for (const auto& p : lower.points()) {
        s.Add(p.x, p.y);
    }
    Letter sl{0.74f, {s}};
    // A full turn, but still an open path: closed, its inside would measure negative and the hole
    // would fill up.
    Letter o{0.96f, {Outline::Arc(0.48f, 0.5f, 0.5f, 0, 360, 20)}};
    Letter t{0.84f, {Line({{0, 0}, {0.84f, 0}}), Line({{0.42f, 0}, {0.42f, 1}})}};
    return {c, h, a, i, n, sl, h, o, t};
}
}  // namespace

void TitleArt::Draw(const ArtSink& sink) {
    const float height = 112.f, stroke = height * 0.13f, gap = height * 0.3f;
    const float outline = 9.f, shadowY = 8.f;
    std::vector<Letter> word = Word();
    // Starting at minus one gap cancels the one added after the last letter. Nine letters come to
    // about 1010 pixels, which leaves some 45 on each side.
    float total = -gap;
    for (const Letter& l : word) {
        total += l.width * height + gap;
    }

    // One distance field for the whole word, filled letter by letter inside each letter's
    // box: every later pass just reads it.
    std::vector<float> field(static_cast<size_t>(kWidth) * kHeight,
                             std::numeric_limits<float>::max());
    float x = (kWidth - total) * 0.5f;
    // The farthest any layer looks from a letter's centre lines, plus 2 pixels. Pixels outside the
    // boxes keep the maximum and read as far outside, so a thicker outline or deeper shadow must
    // be counted here.
    const float reach = stroke + outline + shadowY + 2.f;
    for (const Letter& l : word) {
        float mid = x + l.width * height * 0.5f;
        // Zero at the middle of the word and nearing 18 pixels towards its ends, so the outer
        // letters sit lower.
        float arch = 18.f * std::pow((mid - kWidth * 0.5f) / (total * 0.5f), 2.f);
        float top = (kHeight - height) * 0.5f - 6.f + arch;
        std::vector<Outline> strokes;
        for (const Outline& p : l.strokes) {
            strokes.push_back(p.Transformed(0, 0, height, 0, x, top));
        }
        int x0 = std::max(0, static_cast<int>(x - reach)),
            x1 = std::min(kWidth, static_cast<int>(x + l.width * height + reach));
        int y0 = std::max(0, static_cast<int>(top - reach)),
            y1 = std::min(kHeight, static_cast<int>(top + height + reach));
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                float& d = field[static_cast<size_t>(py) * kWidth + px];
                for (const Outline& p : strokes) {
                    // Subtracting stroke gives the line its body, making stroke half the
                    // thickness. The minimum joins crossing strokes and neighbouring letters whose
                    // boxes overlap.
                    d = std::min(d, p.Distance(px + 0.5f, py + 0.5f) - stroke);
                }
            }
        }
        x += l.width * height + gap;
    }
    auto at = [&](float px, float py) {
        int ix = static_cast<int>(px), iy = static_cast<int>(py);
        if (ix < 0 || iy < 0 || ix >= kWidth || iy >= kHeight) {
            return std::numeric_limits<float>::max();
        }
        return field[static_cast<size_t>(iy) * kWidth + ix];
    };
    const Area all{0, 0, static_cast<float>(kWidth), static_cast<float>(kHeight)};
    Canvas c(kWidth, kHeight);
    // Layers go from back to front, the shadow reading the field 8 pixels higher up so that it
    // falls below the word.
    c.Soft(
        all, [&](float px, float py) { return at(px, py - shadowY) - outline; },
        Palette::kInk.WithAlpha(0.5f), 5.f);
    c.Fill(
        all, [&](float px, float py) { return at(px, py) - outline; }, Rgba::Hex(0x0E2238));
    // Reaches about 4 of the outline's 9 pixels, so a dark band of about 5 remains outside it.
    c.Fill(
        all, [&](float px, float py) { return at(px, py) - outline * 0.45f; },
        Palette::kOrangeDark);
    c.Fill(
        all, [&](float px, float py) { return at(px, py); },
        [&](float, float py) {
            float t = std::clamp((py - 50.f) / 130.f, 0.f, 1.f);
            return Rgba::Mix(Rgba::Hex(0xFFF0A0), Rgba::Hex(0xFF9A2E), t);
        });
    // A bright line along the top of each stroke.
    c.Fill(
        all,
        [&](float px, float py) {
            // The first term is the letter moved up 5.8 pixels and thinned by 8; the second keeps
            // the line at least 2 pixels inside the face. The larger value is where both overlap.
            return std::max(at(px, py + stroke * 0.4f) + stroke * 0.55f, at(px, py) + 2.f);
        },
        Rgba(1, 1, 1, 0.5f));
    sink("title", c.ToImage());
}
