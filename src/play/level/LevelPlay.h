#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chain/level/LevelDefinition.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"
#include "play/score/LevelScore.h"
#include "shell/navigation/SceneController.h"

class Praise;
class Object;
class Ball;
class Chain;

// Runs one level from its start to its result: loads the level, makes a chain controller per
// path, counts combos and hands out praise and rewards, decides random item drops, counts
// cleared paths and fallen balls, and ends the level once as won or lost.
class LevelPlay : public SceneController {
public:
    enum class Status { Playing = 0, Completed = 1 };
    static constexpr int CONTINUE_OFFER_BALLS = 5;
    // Where a level that cannot be loaded sends the player.
    static constexpr int kMapScene = 1;
    static constexpr int LOSING_BALLS = 8;
    static constexpr float CONTINUE_GRACE = 2.0f;
    static constexpr float COMBO_ITEM_LIFETIME = 8.0f;
    static constexpr float BONUS_FLIGHT_SPEED = 7.0f;

    // The scene's level controller, or null in a scene that plays no level.
    static LevelPlay* In(const Scene& scene);

    struct Result {
        int level = 0;
        bool isWin = false;
        int numStars = 0;
        int score = 0;
        // The level's best score after this play (0 if never won), whether this play set
        // it, and the rubies the win paid.
        int bestScore = 0;
        bool newBest = false;
        int rubies = 0;
    };

    // Set by the level scene. The callbacks reach the layers above play: the HUD's layout, the
    // level-start analytics event, the ultimate gauge's charge, the continue offer and the result.
    std::function<void(int level)> onLevelStart;
    // The level's definition is known: the HUD is laid out round its paths.
    std::function<void(const LevelDefinition& level)> onLevelLoaded;
    std::function<void(int charge)> onUltimateCharge;
    std::function<void()> onContinueOffer;
    std::function<void(const Result&)> onResult;
    Ref<Object> chainsObject;
    Ref<Praise> compliment;
    std::string levelsDirectory;
    // The level to play; 0 plays the player's current level, the one the map chose.
    int chosenLevel = 0;

    LevelDefinition definition;
    // Every point of the level: the chain's groups, the bonuses as they land, the bosses'.
    // The HUD only shows it; the result is taken from it.
    LevelScore score;
    int level = 1;
    int numPaths = 0;
    std::vector<Ref<Chain>> chains;
    Status status = Status::Playing;
    bool isWin = false;
    int clearedPaths = 0;
    int fallenBalls = 0;
    int comboCount = 0;
    double lastShootTime = -1;
    double lastSuccessShootTime = -2;
    double lastExplosionTime = 0;
    int numItems = 0;
    double lastItemTime = 0;
    int numStars = 0;
    double completeTime = 0;
    // What the level saw, for reports.
    struct PlayStats {
        int shots = 0;
        int explosions = 0;
        int maxCombo = 0;
    } stats;
    // Why the level could not start; empty when it did.
    std::string loadError;
    // The level's result, once taken.
    std::optional<Result> result;

    void OnShot();
    void GiveCompliment(const std::vector<Ball*>& explodedBalls);
    void SpawnRandomItem(const std::vector<Ball*>& explodedBalls);
    void GiveCompliment(Vec3 beginPosition, int bonusScore);
    void ChargeUltimate(Vec3 beginPosition, int bonusScore);
    void OnCompletePath(int pathIndex);
    void SetCompleteTime(double t);
    void CountFallenBall();
    void OfferContinue();
    void OnComplete();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Losing focus or being minimised pauses the level, so no ball rolls in unseen.
    void OnApplicationPause(bool paused) override;

private:
    void StartLevel();
    // Reads the score and stars, saves them on a win and reports the result.
    void TakeResult(bool win);
    bool PlayedRelaxed() const;
    void ShowTutorialHints();
    void DropComboItem();
    // Sparks from `from` to `to` and a floating "+bonus"; `arrive` runs when the sparks land.
    void DeliverBonus(Vec3 from, Vec3 to, int bonusScore, std::function<void()> arrive);
    double Now() const;

    // Takes the result of an ended level once no bonus is flying and no bonus run is still
    // due to pay (`completeTime`); until then it waits for the next landing or that time.
    void TakePendingResult();

    // Bonus points on their way to the score. A level that ends while some fly or are still
    // to be paid takes its result when the last has landed, so the result counts every point
    // the level gave.
    int bonusesInFlight_ = 0;
    struct {
        bool waiting = false;
        bool win = false;
    } pendingResult_;
};
