#pragma once
#include <string>
#include <vector>

#include "art/ArtSink.h"

// The boss looks' parts, one painting job per look, each picture also as a white silhouette
// ("<name>_flash") that a hit lays over it: tinting can only darken, so the white is painted.
// Pictures are named "boss_<look>_<part>"; a job is named after its prefix, "boss_<look>",
// and painted only when a level with that look asks for it.
namespace BossArt {
// The looks that have pictures, in the order of their jobs.
std::vector<std::string> Looks();
std::string JobName(const std::string& look);
// Paints every picture of `look`; nothing for a look it does not know.
void DrawLook(const std::string& look, const ArtSink& sink);
}  // namespace BossArt
