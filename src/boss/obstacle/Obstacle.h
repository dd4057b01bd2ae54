#pragma once
#include "platform/Component.h"
#include "platform/Vec3.h"

class Scene;
struct BattleView;

// Something on the field that a shot breaks on and is lost to (tag "vatcan"): a crate, a
// barrel, a slab, a blinking wall or a gunner. It tells the bot where it stands and how it
// moves, so that the bot keeps its shots for lines that are open.
class Obstacle : public Component {
public:
    static constexpr const char* kTag = "vatcan";

    explicit Obstacle(Vec3 halfSize) : halfSize(halfSize) {}

    void Awake() override;
    void Start() override;
    void Update() override;

    // Every obstacle now on the field, for the bot.
    static void Describe(const Scene& scene, BattleView& out);

    Vec3 halfSize;
    Vec3 velocity;

private:
    Vec3 lastPosition_;
};
