#pragma once
#include <array>
#include <vector>

#include "chain/balls/BallKind.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/TextureId.h"

class Object;

// The level's templates, pictures and anchors. Balls, chains, the launcher, items and effects
// never hold templates of their own; they ask here. Index conventions: colours 0-5; materials
// 6 black, 7 hidden; ice pictures by layers - 1; ice-break effects by layers left; guide ball
// by path count - 1; time effects by seconds - 1.
struct TemplateRegistry {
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
    std::vector<Template> time;
};
