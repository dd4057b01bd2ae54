#pragma once
#include <functional>
#include <string>
#include <utility>

#include "art/Canvas.h"
#include "platform/Image.h"

// Where painters deliver finished pictures, by texture name.
using ArtSink = std::function<void(const std::string& name, Image image)>;

// Paints one picture of the given size and delivers it under `name`.
template <class Paint>
void PaintInto(const ArtSink& sink, const std::string& name, int width, int height, Paint&& paint) {
    Canvas c(width, height);
    std::forward<Paint>(paint)(c);
    sink(name, c.ToImage());
}
