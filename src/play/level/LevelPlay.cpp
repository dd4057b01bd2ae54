#include "play/level/LevelPlay.h"

#include <cmath>

#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelLoader.h"
#include "chain/level/LevelScope.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Vec3.h"
#include "play/items/ObjectTrail.h"
#include "play/launcher/Launcher.h"
#include "play/score/BonusText.h"
#include "play/score/Praise.h"
#include "shell/core/InterfaceCamera.h"
#include "shell/core/RunState.h"
#include "shell/core/Timer.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/guides/GuideController.h"
#include "shell/navigation/Chapters.h"
#include "shell/navigation/SceneNavigation.h"
#include "shell/prefs/PlayerRecords.h"
#include "shell/prefs/Progress.h"
#include "shell/prefs/WinRecord.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"
#include "shell/ui/BackKey.h"

LevelPlay* LevelPlay::In(const Scene& scene) {
    return scene.FindComponent<LevelPlay>();
}

namespace {

using Effect = Sound::Effect;

void PlayEffect(Engine& engine, Effect kind) {
    if (Sound* sound = Sound::Of(engine)) sound->Play(kind, Sound::kGameVolume);
}

void ShowPauseDialog(const Scene& scene) {
    if (DialogController* dialogs = DialogController::In(scene)) {
        dialogs->ShowDialog(DialogSlot::Pause, DialogShow::ReplaceCurrent);
    }
}

bool DialogShowing(const Scene& scene) {
    const DialogController* dialogs = DialogController::In(scene);
    return dialogs && dialogs->IsDialogShowing();
}

// A hint the player has closed once is never shown again.
void ShowGuide(const Scene& scene, Guide::Type type) {
    GuideController* guides = GuideController::In(scene);
    if (guides && !Guide::IsDone(type)) guides->Show(type);
}

struct ComboStep {
    Praise::Type praise;
    Effect sound;
    int bonus;
};
// Praise and bonus for the second to the sixth-or-later explosion of one shot.
constexpr ComboStep kCombo[] = {
    {Praise::Type::GoodJob, Effect::Combo1, 1000},
    {Praise::Type::WellDone, Effect::Combo2, 2000},
    {Praise::Type::Great, Effect::Combo3, 5000},
    {Praise::Type::Excellent, Effect::Combo4, 10000},
    {Praise::Type::Awesome, Effect::Combo5, 20000},
};

// The side point of the segment nearer the world origin (the second on a tie), so bonus
// sparks curve in towards the middle of the screen.
Vec3 CurvePoint(Vec3 from, Vec3 to) {
    Vec3 a = Vec3::BentMiddle(from, to, 0.5f);
    Vec3 b = Vec3::BentMiddle(from, to, -0.5f);
    return a.SqrLength() < b.SqrLength() ? a : b;
}

// Moves a coordinate that falls within one unit of the launcher two units away from zero.
float AwayFromLauncher(float v, float launcher) {
    if (launcher - 1 <= v && v < launcher + 1) return v >= 0 ? v + 2 : v - 2;
    return v;
}

}  // namespace

double LevelPlay::Now() const {
    return engine().Time();
}

void LevelPlay::Awake() {
    SceneController::Awake();
    ChainEvents& events = LevelScope::Ensure(scene()).events;
    events.ballFell = [this](Ball&) { CountFallenBall(); };
    events.pathCleared = [this](Chain& path, Ball*) { OnCompletePath(path.index); };
    events.praiseGroup = [this](const std::vector<Ball*>& group) { GiveCompliment(group); };
    events.maybeDropItem = [this](const std::vector<Ball*>& group) { SpawnRandomItem(group); };
    events.bonusEarned = [this](Vec3 from, int points) { GiveCompliment(from, points); };
    events.holdResultUntil = [this](double time) { SetCompleteTime(time); };
    events.addScore = [this](int points) { score.Add(points); };
}

void LevelPlay::OnDestroy() {
    if (LevelState* level = LevelScope::In(scene())) {
        ChainEvents& events = level->events;
        events.ballFell = nullptr;
        events.pathCleared = nullptr;
        events.praiseGroup = nullptr;
        events.maybeDropItem = nullptr;
        events.bonusEarned = nullptr;
        events.holdResultUntil = nullptr;
        events.addScore = nullptr;
    }
}

void LevelPlay::Start() {
    SceneController::Start();
    StartLevel();
}

void LevelPlay::StartLevel() {
    level = chosenLevel > 0 ? chosenLevel : Progress::GetCurrentLevel();
    LevelLoadResult loaded = LevelLoader::Load(level, levelsDirectory);
    if (!loaded) {
        loadError = loaded.errors.empty() ? "level " + std::to_string(level) + " not found"
                                          : loaded.errors.front();
        Log::Error("Error: cannot start level " + std::to_string(level) + ": " + loadError);
        // Nothing to play: the level never starts, and the player is taken back to the map,
        // which says why.
        status = Status::Completed;
        // The player gets the reason without the file's path, which fills the screen.
        size_t afterFile = loadError.find(": ");
        std::string reason =
            afterFile == std::string::npos ? loadError : loadError.substr(afterFile + 2);
        Toast::ShowOnNextScene(
            engine(), "Level " + std::to_string(level) + " could not be loaded: " + reason);
        SceneNavigation::Change(engine(), kMapScene, true);
        return;
    }
    definition = *loaded.definition;
    const Chapter& chapter = Chapters::ForLevel(level);
    if (!definition.quad) definition.quad = chapter.background;
    numPaths = definition.numPaths;
    if (onLevelLoaded) onLevelLoaded(definition);
    if (onLevelStart) onLevelStart(level);
    Chain::ResetShared(scene());
    LevelScope::Ensure(scene()).definition = definition;
    chains.clear();
    Object* holder = chainsObject ? chainsObject.Get() : &object();
    for (int i = 0; i < numPaths; ++i) {
        auto& path = holder->AddComponent<Chain>();
        path.index = i;
        chains.emplace_back(&path);
    }
    score.SetTarget(definition.score);
    // The level plays its chapter's track. The draw that once chose a track at random stays,
    // so that every seed plays as it always has.
    engine().random().Range(0, 3);
    Music::Track track = chapter.music;
    Timer::Schedule(*this, 1.0f, [this, track] {
        if (Music* music = Music::Of(engine())) music->Play(track);
    });
    ShowTutorialHints();
    PlayerRecords::IncreaseNumAttempts(level);
    RunState::Of(engine()).fieldPaused = false;
}

void LevelPlay::ShowTutorialHints() {
    using G = Guide::Type;
    struct Hint {
        std::vector<int> levels;
        Guide::Type guide;
    };
    // The time-bomb card stays with the clock level and the triple boss it was shown on
    // before every tenth level became a boss level.
    static const Hint kHints[] = {
        {{2, 4}, G::TipSkipBall},     {{5, 7, 34444}, G::TipSwitchBalls},
        {{10, 20, 30}, G::GreenBoss}, {{15, 35, 44, 50}, G::TimeBomb},
        {{29, 48}, G::Balloon},       {{210, 220, 230}, G::IceBoss},
        {{310, 320, 330}, G::Boss},   {{2500, 3500, 7000}, G::Ice},
    };
    for (const Hint& h : kHints) {
        for (int l : h.levels) {
            if (l != level) continue;
            ShowGuide(scene(), h.guide);
            PlayerRecords::ShowTip(level);
            return;
        }
    }
    if (level == 19 || level == 120 || level == 130 || level == 140) PlayerRecords::ShowTip(level);
}

void LevelPlay::Update() {
    // With a dialog open the back key is that dialog's: it closes it. Opening the pause over
    // it instead would leave the player no way to close a dialog with the key.
    bool dialogOpen = DialogShowing(scene());
    if (status != Status::Playing || dialogOpen) return;
    if (BackKey::Unhandled(engine())) {
        BackKey::MarkHandled(engine());
        ShowPauseDialog(scene());
        return;
    }
    // The pause key and a pad's Start pause the field, but leave a hint card or video to its
    // own keys.
    if (engine().input().ActionPressedThisStep(Action::Pause) && !BackKey::AnyScreenUp(engine())) {
        ShowPauseDialog(scene());
    }
}

void LevelPlay::OnApplicationPause(bool paused) {
    SceneController::OnApplicationPause(paused);
    bool dialogOpen = DialogShowing(scene());
    if (paused && status == Status::Playing && !dialogOpen) ShowPauseDialog(scene());
}

void LevelPlay::OnShot() {
    // The count survives a shot only when the latest explosion came in the very frame of the
    // previous shot, so in play every shot starts a new run of chain reactions.
    if (lastSuccessShootTime < lastShootTime || lastShootTime != lastExplosionTime) comboCount = 0;
    lastShootTime = Now();
    ++stats.shots;
}

void LevelPlay::GiveCompliment(const std::vector<Ball*>& explodedBalls) {
    lastSuccessShootTime = lastExplosionTime = Now();
    int p = comboCount++;
    ++stats.explosions;
    stats.maxCombo = std::max(stats.maxCombo, comboCount);
    if (p == 0) {
        PlayEffect(engine(), Effect::Match);
        return;
    }
    const ComboStep& step =
        kCombo[std::min<size_t>(static_cast<size_t>(p - 1), std::size(kCombo) - 1)];
    if (Praise* praise = compliment.Get()) praise->DoTask(step.praise);
    PlayEffect(engine(), step.sound);
    Launcher* launcher = Launcher::In(scene());
    if (p == 3 && launcher) launcher->RequestSpecial(BallKind::Fire);
    if (p == 4) {
        PlayEffect(engine(), Effect::BoosterReward);
        DropComboItem();
    }
    if (explodedBalls.empty()) return;
    Vec3 at = explodedBalls[explodedBalls.size() / 2]->Position();
    GiveCompliment(at, step.bonus);
    ChargeUltimate(at, 100);
}

void LevelPlay::DropComboItem() {
    Random& rng = engine().random();
    float x = rng.Range(-2.5f, 2.5f);
    float y = rng.Range(-2.5f, 2.5f);
    x = AwayFromLauncher(x, definition.launcherPosition.x);
    y = AwayFromLauncher(y, definition.launcherPosition.y);
    int k = rng.Range(0, 5);
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    // Levels without item templates simply get no item.
    if (!registry || static_cast<size_t>(k) >= registry->items.size() || !registry->items[k]) {
        return;
    }
    Object& item = scene().Instantiate(registry->items[k], Vec3(x, y, 0));
    Ref<Object> dropped(item);
    Timer::Schedule(*this, COMBO_ITEM_LIFETIME, [this, dropped] {
        if (Object* o = dropped.Get()) scene().Destroy(*o);
    });
}

void LevelPlay::SpawnRandomItem(const std::vector<Ball*>& explodedBalls) {
    const ItemDropRules& c = definition.itemConfig;
    if (static_cast<int>(explodedBalls.size()) < c.minGroupSize) return;
    int r = engine().random().Range(0, 100);
    if (static_cast<float>(r) > c.chancePercent) return;
    if (numItems >= c.maxItems) return;
    if (Now() < lastItemTime + c.gapTime) return;

    Ball* m = explodedBalls[explodedBalls.size() / 2];
    Chain* front = LevelScope::Ensure(scene()).lastChain.Get();
    float d = front ? front->FrontDistanceToHole() : Chain::kFarFromHole;
    Vec3 drop = m->Position() + Vec3(0, 0, -0.3f);
    const InterfaceCamera* camera = scene().FindComponent<InterfaceCamera>();
    float w = camera ? camera->width : engine().camera().HalfWidth();
    float h = camera ? camera->height : engine().camera().HalfHeight();
    bool visible = std::fabs(drop.x) < w - 0.3f && std::fabs(drop.y) < h - 1.0f;
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (visible && registry) {
        // A chain close to its hole always gets item 3.
        bool nearHole = (numPaths == 1 && d < 10) || (numPaths >= 2 && d < 5);
        int index = 3;
        if (!nearHole) {
            index = engine().random().WeightedIndex(
                numPaths < 2 ? std::vector<float>{100, 100, 100, 5, 100, 20}
                             : std::vector<float>{100, 100, 100, 10, 100, 20});
        }
        if (index >= 0 && static_cast<size_t>(index) < registry->items.size() &&
            registry->items[index]) {
            scene().Instantiate(registry->items[index], drop);
        }
    }
    ++numItems;
    lastItemTime = Now();
}

void LevelPlay::DeliverBonus(Vec3 from, Vec3 to, int bonusScore, std::function<void()> arrive) {
    if (auto* sparks = object().GetComponent<ObjectTrail>()) {
        sparks->SetWaypoints({from, CurvePoint(from, to) - Vec3(0, 0, 1), to - Vec3(0.3f, 0, 0)});
        sparks->Run();
    }
    Timer::Schedule(*this, Vec3::Distance(from, to) / BONUS_FLIGHT_SPEED, std::move(arrive));
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (!registry || !registry->bonusText) return;
    Object& label = scene().Instantiate(registry->bonusText, from);
    auto* text = label.GetComponent<BonusText>();
    if (!text) return;
    text->text = "+" + std::to_string(bonusScore);
    engine()
        .tweens()
        .Value(*text, 1, 0, 0.3f, [text](float v) { text->OnUpdate(v); })
        .SetDelay(0.7f);
}

void LevelPlay::GiveCompliment(Vec3 beginPosition, int bonusScore) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    Vec3 target = registry && registry->scoreMoveTarget ? registry->scoreMoveTarget->Position()
                                                        : beginPosition;
    ++bonusesInFlight_;
    DeliverBonus(beginPosition, target, bonusScore, [this, bonusScore] {
        score.Add(bonusScore);
        --bonusesInFlight_;
        TakePendingResult();
    });
}

void LevelPlay::ChargeUltimate(Vec3 beginPosition, int bonusScore) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    Vec3 target = registry && registry->ultimateMeter
                      ? registry->ultimateMeter->Position() + Vec3(0.2f, 0, 0)
                      : beginPosition;
    DeliverBonus(beginPosition, target, bonusScore, [this, bonusScore] {
        if (onUltimateCharge) onUltimateCharge(bonusScore);
    });
}

void LevelPlay::OnCompletePath(int) {
    ++clearedPaths;
    if (clearedPaths != numPaths) return;
    isWin = true;
    Timer::Schedule(*this, static_cast<float>(completeTime - Now()), [this] { OnComplete(); });
}

void LevelPlay::SetCompleteTime(double t) {
    completeTime = std::max(completeTime, t);
}

void LevelPlay::CountFallenBall() {
    ++fallenBalls;
    if (fallenBalls == CONTINUE_OFFER_BALLS && !isWin) {
        isWin = false;
        OfferContinue();
        Timer::Schedule(*this, CONTINUE_GRACE,
                        [this] { RunState::Of(engine()).continueGraceOver = true; });
    } else if (fallenBalls >= LOSING_BALLS && RunState::Of(engine()).continueGraceOver) {
        // Every ball from the eighth on counts once the grace is over, so a run of balls that
        // fell during the grace cannot leave the level without an end.
        OnComplete();
        isWin = false;
        RunState::Of(engine()).continueGraceOver = false;
    }
}

void LevelPlay::OfferContinue() {
    if (status == Status::Completed) return;
    if (onContinueOffer) onContinueOffer();
}

void LevelPlay::OnComplete() {
    if (status == Status::Completed) return;
    // Play ends now; whether it was won is decided now too, whatever changes later.
    status = Status::Completed;
    pendingResult_ = {.waiting = true, .win = isWin};
    TakePendingResult();
}

void LevelPlay::TakePendingResult() {
    if (!pendingResult_.waiting || bonusesInFlight_ > 0) return;
    // A bonus run still paying has points to come, though none may be flying at this moment.
    // (A timer set for that time may wake a float rounding early; that is the time.)
    if (completeTime - Now() > 1e-4) {
        Timer::Schedule(*this, static_cast<float>(completeTime - Now()),
                        [this] { TakePendingResult(); });
        return;
    }
    pendingResult_.waiting = false;
    TakeResult(pendingResult_.win);
}

bool LevelPlay::PlayedRelaxed() const {
    // How the chains rolled, not the setting now: relaxed for any part of the level counts.
    for (const auto& chain : chains) {
        if (chain && chain->rolledRelaxed) return true;
    }
    return false;
}

void LevelPlay::TakeResult(bool win) {
    Result taken;
    taken.level = level;
    taken.isWin = win;
    taken.numStars = score.StarsReached();
    taken.score = score.Points();
    if (win) {
        numStars = taken.numStars;
        WinRecord record = WinRecord::Record(level, numStars, taken.score, PlayedRelaxed());
        taken.newBest = record.newBest;
        taken.rubies = record.rubies;
        PlayEffect(engine(), Effect::Win);
    } else {
        PlayEffect(engine(), Effect::Fail);
    }
    taken.bestScore = Progress::GetBestScore(level);
    result = taken;
    if (onResult) onResult(taken);
}
