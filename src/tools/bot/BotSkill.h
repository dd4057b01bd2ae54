#pragma once
#include <optional>
#include <string_view>

// How well the built-in bot plays. Perfect is the bot as it always was: it aims exactly,
// fires as soon as the launcher is ready and always takes the best shot it finds. The others
// play like people, so the levels can be measured against the players they are made for.
enum class BotSkill { Casual, Good, Perfect };

// What a skill changes. Every draw comes from the bot's own random stream, so a bot's miss
// never changes the game's own draws.
struct BotSkillTraits {
    const char* name;
    // Spread (standard deviation) of the angle a shot leaves at, off the bot's aim.
    float aimErrorDegrees;
    // From the launcher being ready to the press: at least this, plus up to the spread more.
    float reactionSeconds;
    float reactionSpreadSeconds;
    // Share of shots that take the match nearest the launcher instead of the best shot.
    float nearestMatchChance;
    // How far from the hole (along the path) a chain starts to worry the bot.
    float dangerRange;
    // Share of the chances to swap for a better ball that the bot notices.
    float swapChance;
};

const BotSkillTraits& TraitsOf(BotSkill skill);
std::optional<BotSkill> BotSkillNamed(std::string_view name);
// "casual|good|perfect", for messages and the usage text.
const char* BotSkillChoices();
