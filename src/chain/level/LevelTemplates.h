#pragma once
#include "platform/Template.h"

struct LevelDefinition;

// The level's background and path objects, made from its definition. They carry the tags
// "Quad" and "Paths", so a second chain controller's set-up replaces the first one's copies.
class LevelTemplates {
public:
    static Template Background(const LevelDefinition& level);
    static Template PathsOf(const LevelDefinition& level);
};
