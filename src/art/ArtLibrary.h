#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/ArtSink.h"

class Render;

// All of the game's pictures, painted in code: no image file is needed to build or run. Each
// picture is registered under its texture name ("ball_0", "hole", "bg_2", ...).
class ArtLibrary {
public:
    // A piece of painting work: a family of pictures, or one large picture that may be left
    // until a screen shows it (a background), which is then also the job's name.
    struct Job {
        std::string name;
        bool onDemand = false;
        std::function<void(const ArtSink& sink)> paint;
    };
    // Every job, the families first in the order screens tend to need them.
    static std::vector<Job> Jobs();

    // Paints every picture and hands each to `sink` as soon as it is done.
    static void DrawAll(const ArtSink& sink);
};
