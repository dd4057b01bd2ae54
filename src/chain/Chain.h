#pragma once
#include <optional>
#include <vector>

#include "chain/balls/BallKind.h"
#include "chain/level/LevelDefinition.h"
#include "chain/path/Path.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Vec3.h"
#include "shell/prefs/CachedSetting.h"

class Ball;
class Random;
struct ColourRun;
class LevelState;
class Scene;

// The controller of one path and its chain: moves the balls, plays the level's waves onto
// the path, draws new balls' colours, keeps the colour tally and notices a cleared path.
class Chain : public Component {
public:
    static constexpr float kWaveGap = 1.04f;  // two diameters: room for a new segment
    // What FrontDistanceToHole answers for an empty path, or one whose leftovers hurry off
    // once it is cleared: far from the hole.
    static constexpr float kFarFromHole = 1000.0f;
    // The smallest group that explodes after an insertion or a join.
    static constexpr int kMinGroup = 3;
    // A pusher that ends up at the front of its path explodes for this.
    static constexpr int PUSHER_BONUS = 10000;
    // After an explosion, a matching front part waits this long before it rolls back.
    static constexpr float REVERSE_DELAY = 0.3f;
    // The end-of-chain bonus: points this far apart along the rest of the path, each worth
    // BONUS_POINTS, one every BONUS_INTERVAL seconds.
    static constexpr float BONUS_SPACING = 2.0f;
    static constexpr int BONUS_POINTS = 1000;
    static constexpr float BONUS_INTERVAL = 0.2f;
    // What is left on a cleared path hurries into the hole this fast: as fast as the bonus
    // run goes along the path, so both are over together.
    static constexpr float RUSH_SPEED = BONUS_SPACING / BONUS_INTERVAL;

    int index = 0;
    std::vector<Ref<Ball>> balls;
    std::vector<Ref<Ball>> finishedJoining;
    std::vector<Ref<Ball>> pushers;
    std::vector<Ref<Ball>> stones;
    std::vector<Ref<Ball>> jokers;
    float cruisingSpeed = 0;
    // What the player's speed setting multiplies every head's rolling by, read each step so a
    // change applies at once; the speeds themselves, and so every comparison with
    // cruisingSpeed, stay the level's own.
    float speedFactor = 1;
    // Some step of this level rolled at relaxed speed.
    bool rolledRelaxed = false;
    float slowDownEnd = 0;
    bool allWavesEntered = false;
    // Balls that count as fallen when they reach the hole, made on this path so far.
    int spawnedCount = 0;

    // The path this chain rolls along; an empty one before the level's paths exist.
    const Path& path() const;
    bool isCompleted() const { return completed_; }
    // Something on the path may still explode in a group: a colour ball (hidden ones too,
    // which show their colour beside a group), a joker, a ghost or time bomb the player may
    // shoot away, or enough black balls for a group while a boss still loses lives to black
    // groups. Stones, pushers and other black balls never will.
    bool HoldsScoringBalls() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Draw(DrawList& out) const override;

    void SetUp();
    Ball* Spawn(bool isLeader, std::optional<BallKind> type = std::nullopt);
    // A ball of `type` made in `scene`, outside any chain; without a type, of a colour on the
    // field (any of the level's when none is).
    static Ball* Spawn(Scene& scene, std::optional<BallKind> type);
    // A ball of the next colour of the level's generator.
    static Ball* SpawnRandom(Scene& scene);
    // The next colour of the generator of `level`, which carries `run` on.
    static int NextColour(const LevelDefinition& level, ColourRun& run, Random& random);
    // Takes `num` distinct values out of `arr` at random.
    static std::vector<int> GetRandomValues(std::vector<int>& arr, int num, Random& random);

    void OnBallRemoved(Ball& s);
    float SlowDownDuration() const;
    float LastBallDistanceFromEntry() const;
    float FrontDistanceToHole() const;

    // Points for an exploding group of n balls: 156 for three, 260 for four, 390 for five.
    static int GroupScore(int n) { return n * (n + 1) * 13; }

    // Insertion and matching.
    void Insert(Ball& ball, int index);
    // The match check at `ball`: a group of at least `minForExploding` explodes, then every
    // gap is closed or left to close.
    void CheckGroupAt(Ball& ball, int minForExploding);
    // For every gap: the front part rolls back when the balls on both sides match, else stops.
    void CloseGaps(bool isExploding);
    void Reverse(Ball& tail, bool isExploding);
    void RollBack(Ball& tail);
    void Stop(Ball& tail);
    // A part this path rolled back has reached the part behind it.
    void OnRollBackArrived() { rollBack_ = {}; }
    // A hidden ball shows its colour; a missing ball is fine.
    void RevealHidden(Ball* ball);
    static void BreakIceOf(Ball* ball);

    // Special balls: a bomb blasts the balls around the one it touched, a fire ball sweeps its
    // segment of that ball's colour.
    void BlastAround(Ball& ball);
    void BurnColourAround(Ball& ball);
    // Chain effects on every path. The pause holds the heads at cruising speed; the backward
    // effects roll them back, the long one for a continue (whose caller also puts the level
    // back to playing). Their ends are owned by a chain controller, so they end with the
    // level scene.
    static void Pause(Scene& scene);
    // Holds every chain still for the given seconds, quietly: the pause without its sound.
    static void Hold(Scene& scene, float seconds);
    static void Backward(Scene& scene);
    static void BackwardAds(Scene& scene);
    // The heads of this path that were rolling back take up their speed again.
    void EndBackwardRoll();

    // The end-of-chain bonus: a row of bonus points from the ball whose removal cleared the
    // path up to the hole, one after another; the level's result waits for it.
    void StartClearedPathBonus(const Ball& last);
    // What is left on a cleared path (stones, pushers, black balls) can never score, so it
    // hurries into the hole, out of the shots' way; the level's result waits for it.
    void StartRush();

    // Clears the shared state a new level starts from; the colour generator's run state
    // deliberately survives from level to level.
    static void ResetShared(Scene& scene);

private:
    CachedSetting relaxedSpeed_{PlayerSettings::RelaxedSpeed};
    // A random wave while it enters: balls still to come and where the special kinds go.
    struct RandomWave {
        int remaining = 0;
        std::vector<int> hidden, black, ghost, stone;
    };

    Routine ScheduleSpawn();
    Routine PayClearedPathBonus(std::vector<Vec3> positions);
    // Removal from this path's list and tallies goes through OnBallRemoved.
    void Subscribe(Ball& s);
    void ExplodeGroup(const std::vector<Ball*>& group);
    void ExplodeFrontPushers();
    // Walks a part from its tail to its head, stopping or reversing it.
    void HoldPart(Ball& tail, float speed, bool reverse);
    // Sets the last part going again when it stands with nothing to come and push it.
    void KeepLastPartRolling();
    // Ends a roll-back that can no longer reach the part behind it.
    void WatchRollBack();
    void SpawnGuideBall();
    RandomWave BeginRandomWave(const Wave& wave);
    void StepRandomWave(RandomWave& wave);
    void CheckCleared(Ball* last);
    // Every frame of the rush: the heads roll into the hole at rush speed, whatever stopped or
    // turned them.
    void HurryLeftovers();
    float Now() const;
    LevelState& level() const;

    bool completed_ = false;
    // The roll-back this path started: the tail of the part, and whether it is under way.
    struct {
        Ref<Ball> tail;
        bool rolling = false;
    } rollBack_;
};
