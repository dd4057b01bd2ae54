#pragma once
#include <functional>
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
// nothing, so a fired special ball without one flies on.
class ContactRules {
public:
    // The special meetings of a fired ball with a chain ball (the kind table says which).
    using Special = BallContact;
    using SpecialRule = std::function<void(Ball& fired, Ball& touched)>;
    using TagRule = std::function<void(Ball& ball, Object& other)>;

    // Which special meeting, if any, a fired ball has with the chain ball it touched.
    static std::optional<Special> SpecialOf(const Ball& fired, const Ball& touched);

    static void SetSpecialRule(Special kind, SpecialRule rule);
    static void SetTagRule(std::string tag, TagRule rule);
    static const SpecialRule* FindSpecialRule(Special kind);
    static const TagRule* FindTagRule(std::string_view tag);

    // The fired ball is used up on what it met: its flight ends and it bursts.
    static void EndShot(Ball& ball);

    // Back to the built-in rules alone (between tests, or when the level scene goes).
    static void Reset();
};
