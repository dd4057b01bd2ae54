#include "shell/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Render.h"

namespace {
// A mark standing alone ("replay the game ?") belongs to the word before it: a line that
// starts with it reads as broken.
bool IsLoneMark(const std::string& word) {
    return word.find_first_not_of("?!:;.,") == std::string::npos;
}
}  // namespace

float UiText::ScaledSize() const {
    // On a small window the finest print would shrink past reading; it stays at least this
    // tall on screen. The object's scale still applies, so a dialog growing in grows its text.
    const float ppu = engine().camera().PixelsPerUnit();
    const float readable = ppu > 0 ? std::max(textSize, kMinScreenPixels / ppu) : textSize;
    return readable * std::fabs(object().WorldScale().y);
}

float UiText::PreferredWidth() const {
    return engine().render().MeasureText(text, ScaledSize());
}

const std::vector<std::string>& UiText::Lines() const {
    float height = ScaledSize();
    float width = maxWidth * std::fabs(object().WorldScale().x);
    if (text == wrappedText_ && height == wrappedSize_ && width == wrappedWidth_) return lines_;
    wrappedText_ = text;
    wrappedSize_ = height;
    wrappedWidth_ = width;
    lines_.clear();
    Render& render = engine().render();
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (width <= 0) {
            lines_.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line;
            if (!candidate.empty()) candidate += ' ';
            candidate += word;
            if (!line.empty() && !IsLoneMark(word) &&
                render.MeasureText(candidate, height) > width) {
                lines_.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        lines_.push_back(line);
    }
    return lines_;
}

void UiText::Draw(DrawList& out) const {
    if (text.empty()) return;
    const std::vector<std::string>& lines = Lines();
    float height = ScaledSize();
    float step = height * lineSpacing;
    Vec3 pos = object().Position();
    float top = pos.y + step * static_cast<float>(lines.size() - 1) * 0.5f;
    for (size_t i = 0; i < lines.size(); ++i) {
        Vec3 at{pos.x, top - step * static_cast<float>(i), pos.z};
        if (shadow) {
            Vec3 off{height * 0.05f, -height * 0.07f, 0};
            out.Text(lines[i], at + off, height, Color(0, 0, 0, color.a / 2), align, layer);
        }
        out.Text(lines[i], at, height, color, align, layer);
    }
}
