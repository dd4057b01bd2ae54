#pragma once

class Object;
class Ball;
struct Template;

// Effects shown where a special rule acts on a ball: a copy of an effect template one unit
// nearer the viewer than the ball, unrotated.
class BallEffects {
public:
    // Removed after `lifetime` seconds when it is above 0; otherwise it ends by itself.
    static Object* At(const Template& effect, const Ball& ball, float lifetime = 0);
    // The same, with x and y following the ball every frame.
    static Object* Following(const Template& effect, Ball& ball, float lifetime = 0);
};
