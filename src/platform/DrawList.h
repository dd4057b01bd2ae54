#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

// What one frame wants drawn, recorded by components and read by a Render backend.
// All positions and sizes are in world units (100 design pixels per unit, y up, origin at the
// centre of the design area). Commands are drawn by layer, then far (large z) to near, then in
// the order they were recorded.
enum class TextAlign { Left, Center, Right };

struct DrawCommand {
    enum class Kind { Sprite, Rect, Circle, Line, Text };
    Kind kind = Kind::Sprite;
    int layer = 0;
    float z = 0;
    Vec3 position;           // centre (sprite, rect, circle, text anchor) or line start
    Vec3 size{1, 1};         // sprite/rect full size; circle: x = radius; line: end point
    float rotation = 0;      // degrees, counter-clockwise
    Color color;             // tint for sprites, fill for shapes, colour of text
    TextureId texture;       // sprite only
    float thickness = 0;     // line width; rect/circle outline width (0 = filled)
    float cornerRadius = 0;  // rect only
    std::string text;        // text only
    float textSize = 0.24f;  // text height in world units
    TextAlign align = TextAlign::Center;
    uint32_t order = 0;  // set by DrawList
};

class DrawList {
public:
    DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Where components record what looks the same from frame to frame (a level's background and
    // track). It is drawn exactly as if it were part of this list; a renderer may keep it as a
    // picture and paint it again only when it changes.
    DrawList& Backdrop() { return backdrop_ ? *backdrop_ : *this; }
    const DrawList& Backdrop() const { return backdrop_ ? *backdrop_ : *this; }

    void Sprite(TextureId tex, Vec3 pos, Vec3 size, float rotation = 0, Color tint = {},
                int layer = 0);
    void Rect(Vec3 center, Vec3 size, Color fill, int layer = 0, float cornerRadius = 0);
    void RectOutline(Vec3 center, Vec3 size, Color color, float thickness, int layer = 0,
                     float cornerRadius = 0);
    void Circle(Vec3 center, float radius, Color fill, int layer = 0);
    void Line(Vec3 from, Vec3 to, Color color, float thickness, int layer = 0);
    void Text(const std::string& text, Vec3 anchor, float height, Color color,
              TextAlign align = TextAlign::Center, int layer = 0);

    void Add(DrawCommand cmd);
    // Empties this list and its backdrop.
    void Clear();
    // Commands in drawing order (without the backdrop's).
    std::vector<const DrawCommand*> Sorted() const;
    const std::vector<DrawCommand>& Commands() const { return commands_; }

    // The drawing order: by layer, then far to near, then as recorded.
    static bool DrawnBefore(const DrawCommand& a, const DrawCommand& b);
    // Whether two commands draw the same, wherever they were recorded.
    static bool LookTheSame(const DrawCommand& a, const DrawCommand& b);

private:
    // A backdrop's commands are numbered with its owner's, so the two interleave as recorded.
    explicit DrawList(uint32_t* counter);

    std::vector<DrawCommand> commands_;
    uint32_t ownCounter_ = 0;
    uint32_t* counter_;
    std::unique_ptr<DrawList> backdrop_;
};
