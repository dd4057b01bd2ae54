#pragma once
#include <functional>
#include <string>

#include "platform/Color.h"
#include "platform/Vec3.h"

class Object;
class UiButton;
class UiText;

// The card the level's dialogs are laid out on, so the three read as one family: a soft
// shadow, a deep blue panel with a light rim, and a coloured ribbon carrying the headline.
namespace DialogPanel {
// Every dialog comes with the large banner advertisement over the centre of the screen
// (3.2 x 1.0 units); the cards leave this band clear of anything to read or press.
inline constexpr float kBannerHalfHeight = 0.5f;
// All three cards share this height, tall enough for a row above and below the banner.
inline constexpr float kCardHeight = 5.5f;

// The card, centred on `root`. It swallows taps so nothing under it is pressed by accident.
Object& Card(Object& root, Vec3 size);
// A lighter recess that groups what the player looks at first (stars, switches, offers).
void Well(Object& card, Vec3 at, Vec3 size);
// A ribbon across the top edge of a card of height `cardHeight`, with its headline.
UiText& Ribbon(Object& parent, float cardHeight, float width, const std::string& headline,
               Color color);
// Runs `action` on every click of `button`.
void OnClick(UiButton& button, std::function<void()> action);
}  // namespace DialogPanel
