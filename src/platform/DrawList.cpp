#include "DrawList.h"

#include <algorithm>

void DrawList::Add(DrawCommand cmd) {
    cmd.order = static_cast<uint32_t>(commands_.size());
    commands_.push_back(std::move(cmd));
}

void DrawList::Sprite(TextureId tex, Vec3 pos, Vec3 size, float rotation, Color tint, int layer) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Sprite;
    c.texture = tex;
    c.position = pos;
    c.z = pos.z;
    c.size = size;
    c.rotation = rotation;
    c.color = tint;
    c.layer = layer;
    Add(std::move(c));
}

void DrawList::Rect(Vec3 center, Vec3 size, Color fill, int layer, float cornerRadius) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.position = center;
    c.z = center.z;
    c.size = size;
    c.color = fill;
    c.layer = layer;
    c.cornerRadius = cornerRadius;
    Add(std::move(c));
}

void DrawList::RectOutline(Vec3 center, Vec3 size, Color color, float thickness, int layer,
                           float cornerRadius) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.position = center;
    c.z = center.z;
    c.size = size;
    c.color = color;
    c.thickness = thickness;
    c.layer = layer;
    c.cornerRadius = cornerRadius;
    Add(std::move(c));
}

void DrawList::Circle(Vec3 center, float radius, Color fill, int layer) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Circle;
    c.position = center;
    c.z = center.z;
    c.size = {radius, radius};
    c.color = fill;
    c.layer = layer;
    Add(std::move(c));
}

void DrawList::Line(Vec3 from, Vec3 to, Color color, float thickness, int layer) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Line;
    c.position = from;
    c.z = from.z;
    c.size = to;
    c.color = color;
    c.thickness = thickness;
    c.layer = layer;
    Add(std::move(c));
}

void DrawList::Text(const std::string& text, Vec3 anchor, float height, Color color,
                    TextAlign align, int layer) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.position = anchor;
    c.z = anchor.z;
    c.text = text;
    c.textSize = height;
    c.color = color;
    c.align = align;
    c.layer = layer;
    Add(std::move(c));
}

std::vector<const DrawCommand*> DrawList::Sorted() const {
    std::vector<const DrawCommand*> out;
    out.reserve(commands_.size());
    for (const auto& c : commands_) out.push_back(&c);
    std::sort(out.begin(), out.end(), [](const DrawCommand* a, const DrawCommand* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->z != b->z) return a->z > b->z;
        return a->order < b->order;
    });
    return out;
}
