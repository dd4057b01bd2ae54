#pragma once

class ContactRules;

// The contact rules of special balls and of the objects that act on chain balls: what a fired
// bomb, fire, ultimate, colour, laser or arrow ball does to the ball it touches, what a ghost
// or a time bomb does to the ball that touches it, and how projectiles, rain bombs, hammers
// and boss parts (by their tags) ice, thaw, smash or recolour a chain ball.
class SpecialContacts {
public:
    // Adds these rules to a level's contact rules; running it again changes nothing.
    static void Register(ContactRules& rules);

    // Effect lifetimes, in seconds.
    static constexpr float kChangedBallEffect = 3.0f;
    static constexpr float kTouchEffect = 1.0f;
};
