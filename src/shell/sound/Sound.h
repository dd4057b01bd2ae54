#pragma once
#include <vector>

#include "platform/Component.h"

// Plays the short effects and button clicks of the whole game on one effects source. Muted,
// the source still takes every request, silently; the volume a request sets stays set.
class Sound : public Component {
public:
    // The game's effect identifiers; the clip of identifier n is otherClips[n].
    enum class Others {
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
        Ganchet = 10,
        Trungboss = 11,
        Trungcannon = 12,
        cannonxuathien = 13,
        trungboss2 = 14,
        boss2xuathien = 15,
        trungbossbienhinh = 16,
        bossbienhinhban = 17,
        chapbanh = 18,
        bosstrum = 19,
        c1 = 20,
        c2 = 21,
        c3 = 22,
        c4 = 23,
        c5 = 24,
        booter = 25,
        traiphaiboss4 = 26,
        bangiuaboss4 = 27,
        ghost = 28,
        boss1chet = 29,
        trungcondoi = 30,
        canhbao = 31,
    };
    static constexpr int kOthersCount = 32;
    enum class Button { Default = 0 };
    static constexpr int kButtonCount = 1;
    // Every game effect is played at this volume.
    static constexpr float kGameVolume = 0.5f;

    // The latest created player.
    static Sound* instance;

    // Audio clip ids by identifier, supplied at start-up; a negative id is a missing clip.
    std::vector<int> otherClips;
    std::vector<int> buttonClips;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sets the source's volume to `volume`, then plays the effect once on it.
    void Play(Others type, float volume);
    // Plays the click once at the source's current volume.
    void PlayButton(Button type = Button::Default);

    static bool IsEnabled();
    // Stores the setting; the player applies it at once.
    static void SetEnabled(bool enabled);
    // Mutes the source exactly when sound is disabled.
    void UpdateSetting();

    float Volume() const { return volume_; }
    bool Muted() const { return muted_; }

private:
    void PlayClip(const std::vector<int>& clips, int index);

    float volume_ = 1.f;
    bool muted_ = false;
};
