#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "chain/balls/BallKind.h"

class Object;
class Ball;

// What a ball does when it meets something other than a plain chain insertion: the effects of
// the launcher's special balls on the ball they touch, and the rules for objects that are not
// balls, chosen by the object's tag. The rules for a fired ball meeting items and obstacles
// are built in; the special kinds and the objects that act on chain balls (projectiles, rain
// bombs, hammers, boss parts) add theirs where they are built. A contact without a rule does
// nothing, so a fired special ball without one flies on. Each level has its own table, so the
// rules one level adds end with it.
class ContactRules {
public:
    // The special meetings of a fired ball with a chain ball (the kind table says which).
    using Special = BallContact;
    using SpecialRule = std::function<void(Ball& fired, Ball& touched)>;
    using TagRule = std::function<void(Ball& ball, Object& other)>;

    // Which special meeting, if any, a fired ball has with the chain ball it touched.
    static std::optional<Special> SpecialOf(const Ball& fired, const Ball& touched);

    // The built-in rules alone.
    ContactRules();

    void SetSpecialRule(Special kind, SpecialRule rule);
    void SetTagRule(std::string tag, TagRule rule);
    const SpecialRule* FindSpecialRule(Special kind) const;
    const TagRule* FindTagRule(std::string_view tag) const;

    // The fired ball is used up on what it met: its flight ends and it bursts.
    static void EndShot(Ball& ball);

private:
    std::array<SpecialRule, kBallContactCount> special_;
    std::map<std::string, TagRule, std::less<>> byTag_;
};
