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
    std::vector<Template> colourBalls;
    std::vector<TextureId> ballMaterials;
    std::vector<Template> colourChangers;
    // The template of every kind the kind table gives a body of its own, by kind; the colours
    // are in `colourBalls`, the colour changers in `colourChangers` and the guide balls in
    // `guideBalls`.
    std::array<Template, kBallKindCount> ballTemplates;
    Template ballExplosion;
    Template bombExplosion;
    Template hiddenExplosion, colorExplosion, ghostExplosion, timeBombExplosion;
    Template rainBomb;
    std::vector<Template> guideBalls;
    Ref<Object> coinMoveTarget;
    Template holeSmoke;
    Template ballShadow;
    Template iceCover;
    std::vector<TextureId> iceCoverSprites;
    std::vector<Template> breakIceFx;
    Ref<Object> scoreMoveTarget;
    Ref<Object> ultimateMeter;
    Template bonusText;
    Template hammer, hammerBlow;
    std::vector<Template> items;
    std::vector<Template> time;
};
