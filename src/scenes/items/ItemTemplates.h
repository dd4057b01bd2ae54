#pragma once
#include <vector>

#include "platform/Template.h"

struct TemplateRegistry;

// Recipes for the pick-up items and the level-wide effects they and the boosters start: the
// falling bombs, the hammer and its blow, and the coins of the coin flight.
namespace ItemTemplates {
// The kinds in the order of the registry's item table. The level play controller picks by
// index and forces index 3 when a chain nears its hole, so that slot pushes the chains back.
enum class Kind { Bomb, Color, MultiColor, Backward, Pause, RainBomb, Coin };
inline constexpr int kKindCount = 7;
// The name of the object whose stream carries the coins of the coin flight.
inline constexpr const char* kCoinFlightName = "CoinFlight";
// Every item and effect carries one of these tags; balls react to them by their rules.
inline constexpr const char* kItemTag = "Item";
inline constexpr const char* kSmashTag = "bua";

Template ForKind(Kind kind);
std::vector<Template> PickUps();
Template RainBomb();
Template Hammer();
Template HammerBlow();
Template FlyingCoin();

// Fills the registry's item table and its bomb and hammer templates.
void Fill(TemplateRegistry& registry);
}  // namespace ItemTemplates
