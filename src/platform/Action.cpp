/*
 * Turns key and gamepad button names into actions through two constant tables that share one
 * lookup. A name missing from its table gives nullopt.
 */
#include "platform/Action.h"

#include <array>
#include <utility>

namespace {
// Walks the table in order and returns the first match; names compare exactly, so "Left" does not
// find "left".
template <size_t N>
std::optional<Action> Find(const std::array<std::pair<std::string_view, Action>, N>& table,
                           std::string_view name) {
    for (const auto& [key, action] : table) {
        if (key == name) return action;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Action> ActionForKey(std::string_view name) {
    // The count must equal the number of rows: a larger one leaves pairs with an empty name and
    // Action::Left, which an empty name would match.
    static constexpr std::array<std::pair<std::string_view, Action>, 13> kKeys{{
        {"left", Action::Left},
        {"a", Action::Left},
        {"right", Action::Right},
        {"d", Action::Right},
        {"up", Action::Up},
        {"down", Action::Down},
        {"space", Action::Fire},
        {"tab", Action::Swap},
        {"s", Action::Swap},
        {"p", Action::Pause},
        {"enter", Action::Confirm},
        {"return", Action::Confirm},
        {"escape", Action::Back},
    }};
    return Find(kKeys, name);
}

// The tables stay apart because names overlap: "a" fires here but means left on the keyboard.
std::optional<Action> ActionForPadButton(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Action>, 9> kButtons{{
        {"a", Action::Fire},
        {"b", Action::Cancel},
        {"start", Action::Pause},
        {"back", Action::Back},
        {"dpleft", Action::Left},
        {"dpright", Action::Right},
        {"dpup", Action::Up},
        {"dpdown", Action::Down},
        {"x", Action::Swap},
    }};
    return Find(kButtons, name);
}
