#pragma once
#include "platform/Template.h"

struct Attacks;

// The level's background and path objects, made from its definition. They carry the tags
// "Quad" and "Paths", so a second chain controller's set-up replaces the first one's copies.
class LevelTemplates {
public:
    static Template Quad(const Attacks& level);
    static Template PathsOf(const Attacks& level);
};
