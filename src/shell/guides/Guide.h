#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

class Object;

// One hint overlay of the scene, hidden until game code asks for its type. It closes when game
// code or the hinted action says so, or by itself after `autoHideAfterTime` seconds.
class Guide : public Component {
public:
    enum class Type {
        SwitchBalls = 0,
        TipSkipBall,
        TipSwitchBalls,
        Boss,
        GreenBoss,
        RandomBall,
        Fire,
        Balloon,
        Ice,
        ThreeBosses,
        IceBoss,
        MilkBall,
        TimeBomb,
        // The chain's special balls, explained the first time each appears.
        Pusher,
        Hidden,
        Black,
        Ghost,
        Stone,
        // The pick-up items, the first time each falls onto the field.
        ItemBomb,
        ItemPaint,
        ItemJoker,
        ItemPushBack,
        ItemPause,
        ItemBombRain,
        ItemCoin,
        ItemThunder,
        // The footer's boosters, the first time each can be used.
        BoosterBombRain,
        BoosterBomb,
        BoosterJokers,
        BoosterPaint,
        BoosterPushBack,
        // The level-wide gadgets, the first time each is on the field.
        UltimateMeter,
        CountdownBomb,
        LevelClock,
        TimeBonus,
        RubyBox,
        IceBomb,
    };
    static constexpr int kTypeCount = static_cast<int>(Type::IceBomb) + 1;
    static constexpr float kNever = -1;

    Type type = Type::SwitchBalls;
    Ref<Object> content;
    float autoHideAfterTime = kNever;

    void Show();
    void Done();

    static const char* TypeName(Type type);
    // The record of a closed guide: a guide that was seen once is never shown again.
    static void SetDone(Type type, bool isDone);
    static bool IsDone(Type type);
};
