#pragma once
#include "content/art/ArtSink.h"

class Render;

// All of the game's pictures, painted in code at start-up: no image file is needed to build
// or run. Each picture is registered under its texture name ("ball_0", "hole", "bg_2", ...).
class ArtLibrary {
public:
    // Paints every picture and hands each to `sink` as soon as it is done.
    static void DrawAll(const ArtSink& sink);
    // Paints every picture into `render` as textures of the same names.
    static void AddTo(Render& render);
};
