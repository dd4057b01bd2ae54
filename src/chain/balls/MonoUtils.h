#pragma once
#include <array>
#include <optional>
#include <vector>

#include "chain/balls/BallKind.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/TextureId.h"
#include "platform/Vec3.h"

class Object;
class Random;
class Chain;

// The level scene's registry of templates, pictures and anchors. Balls, chains, the launcher,
// items and effects never hold templates of their own; they ask here. Index conventions:
// colours 0-5; materials 6 black, 7 hidden; ice pictures by layers - 1; ice-break effects by
// layers left; guide ball by path count - 1; time effects by seconds - 1.
class MonoUtils : public Component {
public:
    static MonoUtils* instance;

    std::vector<Template> spheres;
    std::vector<TextureId> sphereMaterials;
    std::vector<Template> sphereColors;
    std::vector<int> levelCannon;
    // The template of every kind the kind table gives a body of its own, by kind; the colours
    // are in `spheres`, the colour changers in `sphereColors` and the guide balls in `trace`.
    std::array<Template, kBallKindCount> ballTemplates;
    Template sphereExplosion;
    Template bombExplosion;
    Template hiddenExplosion, colorExplosion, GhostExplosion, Bomtime;
    Template rainBomb;
    std::vector<Template> trace;
    Ref<Object> coinMoveTarget;
    Template smokeHolePrefab;
    Template ballShadow;
    Template iceCover;
    std::vector<TextureId> iceCoverSprites;
    std::vector<Template> breakIceFx;
    Ref<Object> scoreMoveTarget;
    Ref<Object> ultima;
    Template bonusText;
    Template hammer, cubehammer;
    std::vector<Template> items;
    std::vector<TextureId> HangVessa;
    // Rain-of-bombs routines running now; the launcher and boosters wait while it is above 0.
    int numDroppingBomb = 0;
    std::vector<Template> time;

    // The rain of bombs: up to this many bombs, at least RAIN_BOMB_GAP seconds apart, each
    // falling from RAIN_BOMB_OFFSET above its target for RAIN_BOMB_FALL_TIME.
    static constexpr int RAIN_BOMB_COUNT = 6;
    static constexpr float RAIN_BOMB_GAP = 0.6f;
    static constexpr float RAIN_BOMB_FALL_TIME = 0.7f;
    static constexpr Vec3 RAIN_BOMB_OFFSET{-3, 8, -4};
    static constexpr float HAMMER_LIFETIME = 2.0f;
    static constexpr float HAMMER_STRIKE_DELAY = 0.4f;
    static constexpr float HAMMER_IMPACT_LIFETIME = 0.5f;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    // The level's chains in path order.
    std::vector<Chain*> Chains() const;
    // Balls on all chains.
    int GetTotalBalls() const;
    // Ball positions, the chains interleaved ball by ball (see Interleave).
    std::vector<Vec3> GetPositions() const;
    // Index k of every chain in path order, then k + 1, ... The number of rounds is the
    // longest chain's length, so a third path's balls are never left out.
    static std::vector<Vec3> Interleave(const std::vector<std::vector<Vec3>>& chains);
    // Where an aimed effect lands: six times in ten the fifth or sixth point when there are
    // six or more, else any point but the last (the first of exactly two). None when empty.
    static std::optional<Vec3> ChooseTarget(std::vector<Vec3> positions, Random& random);

    void StartRainBomb() { StartRoutine(RainBomb()); }
    void StartHammer() { StartRoutine(Hammer()); }
    Routine RainBomb();
    Routine Hammer();

private:
    void DropBomb(Vec3 target);
};
