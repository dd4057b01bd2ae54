#pragma once

class Scene;

// The level scene's hint overlays: one card per hint the game gives, each with a picture and a
// short text, hidden until the level or the special-ball watcher asks for its type.
namespace LevelGuides {
void Build(Scene& scene);
}
