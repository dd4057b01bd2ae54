#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/TextureId.h"

class Object;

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
    Template pusher, multiColor, bomb, hidden, black, fire, Ultimate, Ghost, Thunder, BombTime,
        Laser, Arrow, Stone;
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

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
