/*
 * Each shape call packs its arguments into one DrawCommand and passes it to Add, which stamps it
 * with the next recording number. A list and its backdrop draw numbers from one counter, so a
 * command's number places it among the commands of both. Sorted orders pointers and leaves the
 * stored commands as recorded.
 */
#include "platform/DrawList.h"

#include <algorithm>

// The backdrop is made with the private constructor, which gives it no backdrop of its own, so the
// nesting ends after one level.
DrawList::DrawList() : counter_(&ownCounter_), backdrop_(new DrawList(&ownCounter_)) {}

DrawList::DrawList(uint32_t* counter) : counter_(counter) {}

void DrawList::Add(DrawCommand cmd) {
    cmd.order = (*counter_)++;
    commands_.push_back(std::move(cmd));
}

void DrawList::Clear() {
    commands_.clear();
    if (backdrop_) backdrop_->Clear();
    // Only the owner of the counter restarts it. If a backdrop did so when cleared alone, its next
    // commands would repeat numbers already given to the owner's.
    if (counter_ == &ownCounter_) ownCounter_ = 0;
}

bool DrawList::DrawnBefore(const DrawCommand& a, const DrawCommand& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.z != b.z) return a.z > b.z;
    return a.order < b.order;
}

// `order` is not compared, so the same shape recorded at another point of the frame still matches.
bool DrawList::LookTheSame(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == b.kind && a.layer == b.layer && a.z == b.z && a.position == b.position &&
           a.size == b.size && a.rotation == b.rotation && a.color == b.color &&
           a.texture == b.texture && a.thickness == b.thickness &&
           a.cornerRadius == b.cornerRadius && a.text == b.text && a.textSize == b.textSize &&
           a.align == b.align;
}

namespace {
DrawCommand Command(DrawCommand::Kind kind, Vec3 position, Vec3 size, Color color, int layer) {
    DrawCommand c;
    c.kind = kind;
    c.position = position;
    c.z = position.z;
    c.size = size;
    c.color = color;
    c.layer = layer;
    return c;
}
}  // namespace

void DrawList::Sprite(TextureId tex, Vec3 pos, Vec3 size, float rotation, Color tint, int layer) {
    DrawCommand c = Command(DrawCommand::Kind::Sprite, pos, size, tint, layer);
    c.texture = tex;
    c.rotation = rotation;
    Add(std::move(c));
}

void DrawList::Rect(Vec3 center, Vec3 size, Color fill, int layer, float cornerRadius) {
    DrawCommand c = Command(DrawCommand::Kind::Rect, center, size, fill, layer);
    c.cornerRadius = cornerRadius;
    Add(std::move(c));
}

void DrawList::RectOutline(Vec3 center, Vec3 size, Color color, float thickness, int layer,
                           float cornerRadius) {
    DrawCommand c = Command(DrawCommand::Kind::Rect, center, size, color, layer);
    c.thickness = thickness;
    c.cornerRadius = cornerRadius;
    Add(std::move(c));
}

void DrawList::Circle(Vec3 center, float radius, Color fill, int layer) {
    Add(Command(DrawCommand::Kind::Circle, center, {radius, radius}, fill, layer));
}

void DrawList::Line(Vec3 from, Vec3 to, Color color, float thickness, int layer) {
    // The end point travels in `size`, and the line's depth for sorting is that of `from`.
    DrawCommand c = Command(DrawCommand::Kind::Line, from, to, color, layer);
    c.thickness = thickness;
    Add(std::move(c));
}

void DrawList::Text(const std::string& text, Vec3 anchor, float height, Color color,
                    TextAlign align, int layer) {
    DrawCommand c = Command(DrawCommand::Kind::Text, anchor, {}, color, layer);
    c.text = text;
    c.textSize = height;
    c.align = align;
    Add(std::move(c));
}

// The pointers lead into `commands_`, so they are good only until the next Add or Clear.
std::vector<const DrawCommand*> DrawList::Sorted() const {
    std::vector<const DrawCommand*> out;
    out.reserve(commands_.size());
    for (const auto& c : commands_) {
        out.push_back(&c);
    }
    std::sort(out.begin(), out.end(),
              [](const DrawCommand* a, const DrawCommand* b) { return DrawnBefore(*a, *b); });
    return out;
}
