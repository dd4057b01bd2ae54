#pragma once
#include "art/ArtSink.h"

// The level gadgets: the countdown bomb ("gadget_bomb", and "gadget_bomb_spent" once it has
// gone off), the ruby box shut and bursting with its rubies ("gadget_ruby_box",
// "gadget_ruby_box_open", "gadget_ruby"), the time bonus's hourglass bubble
// ("gadget_time_bonus") and the ultimate meter's ring, glow and star ("gadget_ultimate_ring",
// "gadget_ultimate_glow", "gadget_ultimate_star", "gadget_ultimate_star_lit"), and the ice bomb
// with the ice its blast leaves and its burst ("gadget_ice_bomb", "gadget_frost_plane",
// "gadget_frost_burst").
class GadgetArt {
public:
    static void Draw(const ArtSink& sink);
};
