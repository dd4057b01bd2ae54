#pragma once
#include <vector>

#include "platform/Component.h"

// Plays the short effects and button clicks of the whole game on one effects source. Muted,
// the source still takes every request, silently; the volume a request sets stays set.
class Sound : public Component {
public:
    // The game's effect identifiers; the clip of identifier n is effectClips[n].
    enum class Effect {
        Shoot = 0,
        Hit = 1,
        Explosion = 2,
        Match = 3,
        FireBall = 4,
        MoveBack = 5,
        Pause = 6,
        Win = 7,
        Fail = 8,
        ChangeColor = 9,
        NearHole = 10,
        BossHit = 11,
        LauncherHit = 12,
        CannonHit = 13,
        SecondBossHit = 14,
        BossEnters = 15,
        TransformingBossHit = 16,
        TransformingBossFires = 17,
        // 18 is free: the bubble pop it named was never played.
        BossBurst = 19,
        Combo1 = 20,
        Combo2 = 21,
        Combo3 = 22,
        Combo4 = 23,
        Combo5 = 24,
        BoosterReward = 25,
        BossSideShots = 26,
        BossMiddleShot = 27,
        Ghost = 28,
        BossDefeated = 29,
        BatHit = 30,
        Warning = 31,
        // What is left of a cleared path hurries into the hole.
        Rush = 32,
    };
    static constexpr int kOthersCount = 33;
    enum class Button { Default = 0 };
    static constexpr int kButtonCount = 1;
    // Every game effect is played at this volume.
    static constexpr float kGameVolume = 0.5f;

    // The run's player, or null before the services object is made.
    static Sound* Of(Engine& engine);
    // Plays a game effect at the game volume through the run's player, if it has one yet.
    static void PlayGame(Engine& engine, Effect effect);

    // Audio clip ids by identifier, supplied at start-up; a negative id is a missing clip.
    std::vector<int> effectClips;
    std::vector<int> buttonClips;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the source's volume to `volume`, then plays the effect once on it.
    void Play(Effect type, float volume);
    // Plays the click once at the source's current volume.
    void PlayButton(Button type = Button::Default);

    static bool IsEnabled();
    // Stores the setting; the run's player applies it at once.
    static void SetEnabled(Engine& engine, bool enabled);
    // Mutes the source exactly when sound is disabled.
    void UpdateSetting();

    float Volume() const { return volume_; }
    bool Muted() const { return muted_; }

private:
    void PlayClip(const std::vector<int>& clips, int index);

    float volume_ = 1.f;
    bool muted_ = false;
};
