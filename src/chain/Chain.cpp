#include "chain/Chain.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "chain/level/LevelTemplates.h"
#include "chain/level/WaveToken.h"
#include "chain/path/LevelPaths.h"
#include "chain/special/SpecialContacts.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "shell/core/RunState.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/ui/UiLayers.h"

namespace {

constexpr float kGuideDelay = 0.5f;
constexpr float kAfterGuide = 3.0f;
constexpr float kDelayPoll = 0.2f;
constexpr float kEmptyPathWait = 1.0f;
constexpr float kRoomPoll = 1.0f;
// The second path's first wave waits a whole number of seconds in [4, 7].
constexpr int kSecondPathMinDelay = 4;
constexpr int kSecondPathMaxDelay = 7;
// Weight of each of the four colour-change steps of the colour generator.
constexpr float kChangeWeight = 100.0f;

void EraseBall(std::vector<Ref<Ball>>& list, const Ball& s) {
    std::erase_if(list, [&s](const Ref<Ball>& r) { return r.Get() == &s || !r; });
}

Ball* MakeBall(Scene& scene, const Template& recipe) {
    if (!recipe) {
        Log::Error("Ball template missing: " + recipe.name);
        return nullptr;
    }
    Object& o = scene.Instantiate(recipe);
    auto* s = o.GetComponent<Ball>();
    if (!s) {
        Log::Error("Ball template without a ball: " + recipe.name);
        o.GetScene().Destroy(o);
    }
    return s;
}

// The colour run of the scene's engine: one run, so it carries from level to level.
ColourRun& ColourRunOf(Scene& scene) {
    return RunState::Of(scene.GetEngine()).colourRun;
}

template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

const Path& Chain::path() const {
    static const Path none;
    LevelPaths* paths = level().paths.Get();
    if (!paths || index < 0 || index >= LevelPaths::kMaxPaths) return none;
    return paths->paths[static_cast<size_t>(index)];
}

float Chain::Now() const {
    return static_cast<float>(engine().Time());
}

LevelState& Chain::level() const {
    return LevelScope::Ensure(scene());
}

void Chain::Awake() {
    level().lastChain = this;
    level().colours.Clear();
    SpecialContacts::Register(level().contacts);
}

void Chain::Start() {
    SetUp();
    LevelScope::Notify(scene(), &ChainEvents::setUpLauncher, level().definition);
    StartRoutine(ScheduleSpawn());
}

void Chain::SetUp() {
    const LevelDefinition& definition = level().definition;
    cruisingSpeed = definition.speed;
    for (const char* tag : {"Quad", "Paths"}) {
        if (Object* old = scene().FindWithTag(tag)) scene().Destroy(*old);
    }
    scene().Instantiate(LevelTemplates::Background(definition));
    scene().Instantiate(LevelTemplates::PathsOf(definition));
}

void Chain::Update() {
    speedFactor = relaxedSpeed_.Get() ? PlayerSettings::kRelaxedSpeedFactor : 1.f;
    rolledRelaxed |= speedFactor < 1;
    if (completed_) {
        HurryLeftovers();
    } else if (allWavesEntered) {
        // A boss beaten or a ball turned black may leave nothing to score without any ball
        // going.
        CheckCleared(nullptr);
    }
    // Before the balls move: a part stopped since the last pass must not stand a step for
    // nothing.
    KeepLastPartRolling();
    // Balls may leave or join the list during the pass, so its size is read every step.
    for (size_t i = 0; i < balls.size(); ++i) {
        if (Ball* s = balls[i].Get()) s->StepAlongPath();
    }
    while (!finishedJoining.empty()) {
        if (Ball* s = finishedJoining.front().Get()) s->FinishJoining();
        finishedJoining.erase(finishedJoining.begin());
    }
    WatchRollBack();
}

void Chain::Draw(DrawList& out) const {
    const auto& wp = path().Waypoints();
    if (wp.size() < 2) return;
    // A groove behind the balls: a dark bed with a lighter floor. Opaque, with round joints,
    // so the overlapping pieces of a bend show no seams.
    constexpr float kBedZ = 0.6f, kFloorZ = 0.55f, kHoleZ = 0.5f;
    constexpr float kBedWidth = 0.66f, kFloorWidth = 0.42f;
    const Color bed(24, 20, 36), floor(84, 78, 110);
    // The track never changes during a level, so it goes to the backdrop, which is painted
    // once instead of every frame.
    DrawList& track = out.Backdrop();
    auto stroke = [&](float z, float width, Color colour) {
        for (size_t i = 0; i < wp.size(); ++i) {
            Vec3 at{wp[i].x, wp[i].y, z};
            track.Circle(at, width / 2, colour, UiLayers::kField);
            if (i + 1 < wp.size()) {
                track.Line(at, {wp[i + 1].x, wp[i + 1].y, z}, colour, width, UiLayers::kField);
            }
        }
    };
    stroke(kBedZ, kBedWidth, bed);
    stroke(kFloorZ, kFloorWidth, floor);
    Vec3 hole{wp.back().x, wp.back().y, kHoleZ};
    out.Sprite(TextureId::Named("hole"), hole, {0.9f, 0.9f}, 0, {}, UiLayers::kField);
}

Ball* Chain::Spawn(bool isLeader, std::optional<BallKind> type) {
    Ball* s = type ? Spawn(scene(), *type) : SpawnRandom(scene());
    if (!s) return nullptr;
    s->object().SetParent(&object(), true);
    s->Init(*this);
    if (!isLeader && !balls.empty()) s->SetLeader(balls.back().Get());
    Subscribe(*s);
    s->status = BallStatus::Moving;
    balls.emplace_back(s);
    if (s->type == BallKind::Pusher) {
        pushers.emplace_back(s);
    } else if (s->type == BallKind::Stone) {
        stones.emplace_back(s);
    } else if (IsNormalColor(s->type)) {
        level().colours.Add(s->type);
    } else if (s->type == BallKind::Hidden) {
        level().colours.Add(s->hiddenColour);
    }
    if (KindInfo(s->type).countsWhenFallen) ++spawnedCount;
    return s;
}

void Chain::Subscribe(Ball& s) {
    Ref<Chain> self = this;
    s.onDestroyed = [self](Ball& b) {
        if (Chain* c = self.Get()) c->OnBallRemoved(b);
    };
}

Ball* Chain::Spawn(Scene& scene, std::optional<BallKind> type) {
    TemplateRegistry* r = LevelScope::TemplatesIn(scene);
    if (!r) {
        Log::Error("No template registry in the scene: cannot make a ball");
        return nullptr;
    }
    const LevelState& level = *LevelScope::In(scene);
    Random& rng = scene.GetEngine().random();
    if (!type) {
        // Every colour on the field is equally likely, whatever its ball count.
        const std::vector<ColourCount>& onField = level.colours.Entries();
        int colour =
            onField.empty()
                ? rng.Range(0, level.definition.colourCount)
                : static_cast<int>(
                      onField[static_cast<size_t>(rng.Range(0, static_cast<int>(onField.size())))]
                          .type);
        const Template* t = At(r->colourBalls, colour);
        return t ? MakeBall(scene, *t) : nullptr;
    }
    const BallKind kind = *type;
    const Template* t = nullptr;
    switch (KindInfo(kind).body) {
        case BallBody::Colour:
            t = At(r->colourBalls, static_cast<int>(kind));
            break;
        case BallBody::PerColour: {
            int pick = rng.Range(0, static_cast<int>(r->colourBalls.size()));
            const Template* changer = At(r->colourChangers, pick);
            Ball* s = changer ? MakeBall(scene, *changer) : nullptr;
            if (s) s->changerColour = pick;
            return s;
        }
        case BallBody::Plain:
        case BallBody::Pusher: {
            Ball* s = MakeBall(scene, r->ballTemplates[static_cast<size_t>(kind)]);
            if (s && kind == BallKind::Hidden) {
                s->hiddenColour = ColorKind(NextColour(level.definition, ColourRunOf(scene), rng));
            }
            return s;
        }
        case BallBody::Guide:
        case BallBody::None:
            break;
    }
    if (!t) Log::Error("No ball template for kind " + std::to_string(static_cast<int>(kind)));
    return t ? MakeBall(scene, *t) : nullptr;
}

Ball* Chain::SpawnRandom(Scene& scene) {
    TemplateRegistry* r = LevelScope::TemplatesIn(scene);
    if (!r) return nullptr;
    const int colour = NextColour(LevelScope::In(scene)->definition, ColourRunOf(scene),
                                  scene.GetEngine().random());
    const Template* t = At(r->colourBalls, colour);
    return t ? MakeBall(scene, *t) : nullptr;
}

int Chain::NextColour(const LevelDefinition& level, ColourRun& run, Random& random) {
    const int colours = std::max(level.colourCount, 1);
    const std::vector<float> weights = {static_cast<float>(level.sameColourWeight), kChangeWeight,
                                        kChangeWeight, kChangeWeight, kChangeWeight};
    int colour = (run.lastColour + random.WeightedIndex(weights)) % colours;
    // Counted by the colour that comes out, not by the step: with four colours or fewer a
    // change step can land on the same colour again, and the run goes on.
    run.sameColourCount = colour == run.lastColour ? run.sameColourCount + 1 : 1;
    if (run.sameColourCount > level.maxSameBalls) {
        run.sameColourCount = 1;
        colour = (run.lastColour + random.Range(1, colours)) % colours;
    }
    run.lastColour = colour;
    return run.lastColour;
}

std::vector<int> Chain::GetRandomValues(std::vector<int>& arr, int num, Random& random) {
    std::vector<int> result;
    for (int i = 0; i < num && !arr.empty(); ++i) {
        size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(arr.size())));
        result.push_back(arr[pick]);
        arr.erase(arr.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return result;
}

void Chain::OnBallRemoved(Ball& s) {
    EraseBall(balls, s);
    if (IsNormalColor(s.type)) {
        level().colours.Remove(s.type);
    } else if (s.type == BallKind::Hidden) {
        level().colours.Remove(s.hiddenColour);
    } else if (s.type == BallKind::Stone) {
        EraseBall(stones, s);
    } else if (s.type == BallKind::Pusher) {
        EraseBall(pushers, s);
    } else if (s.type == BallKind::Joker) {
        EraseBall(jokers, s);
    }
    CheckCleared(&s);
}

void Chain::CheckCleared(Ball* last) {
    if (completed_ || !allWavesEntered) return;
    // Stones never explode, so they do not hold a path open; nor does one last ball (in play,
    // the closing pusher held behind stones), nor anything else that can never score: the
    // player has nothing left to do there.
    size_t others = balls.size() - std::min(stones.size(), balls.size());
    if (others > 1 && HoldsScoringBalls()) return;
    completed_ = true;
    if (last) StartClearedPathBonus(*last);
    // One last ball that may still score (a lone colour ball) rolls on as it is.
    if (!balls.empty() && !HoldsScoringBalls()) StartRush();
    LevelScope::Notify(scene(), &ChainEvents::pathCleared, *this, last);
}

bool Chain::HoldsScoringBalls() const {
    int blacks = 0;
    for (const Ref<Ball>& r : balls) {
        const Ball* b = r.Get();
        if (!b) continue;
        if (b->type == BallKind::Black) {
            ++blacks;
        } else if (b->type != BallKind::Pusher && b->type != BallKind::Stone) {
            return true;
        }
    }
    // Black balls make a group only as far as the player builds one for them, which is worth
    // it only while a boss still loses lives to black groups.
    return blacks >= kMinGroup && level().blackGroupsLeft > 0;
}

float Chain::SlowDownDuration() const {
    float paths = level().definition.numPaths == 1 ? 1.0f : 0.5f;
    return paths * (balls.size() > 9 ? Ball::SLOWDOWN_TIME_SHORT : Ball::SLOWDOWN_TIME_LONG);
}

float Chain::LastBallDistanceFromEntry() const {
    const auto& wp = path().Waypoints();
    const Ball* last = balls.empty() ? nullptr : balls.back().Get();
    if (!last || wp.empty()) return std::numeric_limits<float>::max();
    return Vec3::Distance(wp[0], last->Position());
}

float Chain::FrontDistanceToHole() const {
    const Ball* first = balls.empty() ? nullptr : balls.front().Get();
    // What hurries off a cleared path is no danger to warn of.
    if (!first || first->hurrying) return kFarFromHole;
    // Two decimals, halves to even (the default rounding mode).
    return static_cast<float>(
        std::nearbyint(static_cast<double>(path().RemainingLength(first->pathIndex)) * 100.0) /
        100.0);
}

void Chain::SpawnGuideBall() {
    TemplateRegistry* r = LevelScope::TemplatesIn(scene());
    const Template* t = r ? At(r->guideBalls, level().definition.numPaths - 1) : nullptr;
    if (!t) return;
    if (Ball* guide = MakeBall(scene(), *t)) {
        guide->object().SetParent(&object(), true);
        guide->Init(*this);
    }
}

Chain::RandomWave Chain::BeginRandomWave(const Wave& wave) {
    Random& rng = engine().random();
    TemplateRegistry* r = LevelScope::TemplatesIn(scene());
    int colourTemplates = r ? static_cast<int>(r->colourBalls.size()) : kColorCount;
    // Each wave's colours start from a random colour; the run count carries on.
    RunState::Of(engine()).colourRun.lastColour = rng.Range(0, colourTemplates);
    RandomWave w;
    int n = rng.Range(wave.minBalls, wave.maxBalls + 1);
    std::vector<int> positions;
    for (int p = 2; p <= n; ++p) {
        positions.push_back(p);
    }
    w.hidden = GetRandomValues(positions, wave.numHidden, rng);
    w.black = GetRandomValues(positions, wave.numBlack, rng);
    w.ghost = GetRandomValues(positions, wave.numGhost, rng);
    w.stone = GetRandomValues(positions, wave.numStone, rng);
    Spawn(true);
    slowDownEnd = Now() + SlowDownDuration();
    w.remaining = n;
    return w;
}

void Chain::StepRandomWave(RandomWave& w) {
    if (balls.empty()) {
        // The chain is gone: carry on with new heads, but a lone closing pusher is dropped.
        if (w.remaining == 1) {
            w.remaining = 0;
        } else {
            Spawn(true);
            --w.remaining;
        }
        return;
    }
    float d = LastBallDistanceFromEntry();
    if (d >= kWaveGap && w.remaining != 1) {
        Spawn(true);
        --w.remaining;
    } else if (d < Ball::DIAMETER) {
        return;
    } else if (w.remaining == 1) {
        Spawn(false, BallKind::Pusher);
        --w.remaining;
    } else {
        auto in = [&w](const std::vector<int>& set) {
            return std::find(set.begin(), set.end(), w.remaining) != set.end();
        };
        std::optional<BallKind> kind;
        if (in(w.hidden)) {
            kind = BallKind::Hidden;
        } else if (in(w.black)) {
            kind = BallKind::Black;
        } else if (in(w.ghost)) {
            kind = BallKind::Ghost;
        } else if (in(w.stone)) {
            kind = BallKind::Stone;
        }
        Spawn(false, kind);
        --w.remaining;
    }
}

Routine Chain::ScheduleSpawn() {
    co_await Wait(kGuideDelay);
    SpawnGuideBall();
    co_await Wait(kAfterGuide);

    for (size_t i = 0; i < level().definition.waves.size(); ++i) {
        const Wave wave = level().definition.waves[i];
        level().waveDelayStart = Now();
        while (Now() - level().waveDelayStart < wave.delay) {
            co_await Wait(kDelayPoll);
            if (balls.empty()) {
                co_await Wait(kEmptyPathWait);
                break;
            }
        }
        if (i == 0 && index == 1) {
            int seconds = engine().random().Range(kSecondPathMinDelay, kSecondPathMaxDelay + 1);
            co_await Wait(static_cast<float>(seconds));
        }
        while (level().chainsPaused && Now() < level().pauseEnds) {
            co_await Wait(level().pauseEnds - Now());
        }
        // A new wave needs the last ball two diameters clear of the entry.
        while (LevelScope::Ensure(scene()).play.IsBackwarding() ||
               (!balls.empty() && LastBallDistanceFromEntry() < kWaveGap)) {
            co_await Wait(kRoomPoll);
        }

        if (!wave.IsListed()) {
            RandomWave w = BeginRandomWave(wave);
            co_await NextFrame();
            while (w.remaining > 0) {
                StepRandomWave(w);
                co_await NextFrame();
            }
            continue;
        }
        std::vector<std::string> tokens = WaveToken::Split(wave.ballList);
        for (size_t k = 0; k < tokens.size(); ++k) {
            WaveToken token = WaveToken::Parse(tokens[k]);
            std::optional<BallKind> kind = token.kind;
            if (token.anyColor) kind = ColorKind(engine().random().Range(0, kColorCount));
            Ball* b = nullptr;
            if (k == 0) {
                b = Spawn(true, kind);
                slowDownEnd = Now() + SlowDownDuration();
            } else {
                while (!balls.empty() && LastBallDistanceFromEntry() < Ball::DIAMETER) {
                    co_await NextFrame();
                }
                b = Spawn(balls.empty() || LastBallDistanceFromEntry() >= kWaveGap, kind);
            }
            if (b) b->iceLayer = token.iceLayer;
        }
        // The closing pusher waits on the entry until there is room behind the last ball.
        if (!balls.empty()) Spawn(false, BallKind::Pusher);
    }
    allWavesEntered = true;
    // The last wave may have found the path already clear; no later removal would notice.
    CheckCleared(nullptr);
}

void Chain::ResetShared(Scene& scene) {
    LevelState& level = LevelScope::Ensure(scene);
    level.lastChain.Reset();
    level.colours.Clear();
    level.waveDelayStart = 0;
    level.chainsPaused = false;
    level.pauseEnds = 0;
    level.blackGroupsLeft = 0;
}
