#include "boss/fight/BossFight.h"

#include "boss/battle/BattleClock.h"
#include "boss/battle/BossBattle.h"
#include "boss/body/BossBody.h"
#include "boss/body/BossRemains.h"
#include "boss/body/BossRig.h"
#include "boss/fight/BossSequence.h"
#include "chain/Chain.h"
#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SkeletonAnimation.h"
#include "play/level/LevelPlay.h"

namespace {
using Row = BossFightRow;
constexpr int kTrack = 1;

void Play(Engine& engine, Sound::Effect kind) {
    if (Sound* sound = Sound::Of(engine)) sound->Play(kind, Sound::kGameVolume);
}

void AddScore(const Scene& scene, int points) {
    if (LevelPlay* level = LevelPlay::In(scene)) level->score.Add(points);
}
}  // namespace

void BossFight::Awake() {
    if (auto* body = object().GetComponent<BossBody>()) {
        body->onShot = [this](const Ball& ball) { TakeShot(ball); };
    }
}

void BossFight::Start() {
    maxLives = lives;
    state_ = State::Fighting;
    // Seeded when the boss comes on, not when it is built: a sequence's later bosses are
    // built at once but must not set the count for the first.
    SeedCounter();
    SkeletonAnimation* body = object().GetComponent<SkeletonAnimation>();
    switch (Row().greeting) {
        case Row::Greeting::None:
            break;
        case Row::Greeting::QueueIdle:
            if (body) body->AddAnimation(kTrack, "idle", true);
            break;
        case Row::Greeting::HelloThenIdle:
            Play(engine(), Sound::Effect::BossEnters);
            if (body) {
                body->SetAnimation(kTrack, "hello", false);
                body->AddAnimation(kTrack, "idle", true);
            }
            break;
        case Row::Greeting::SoundOnly:
            Play(engine(), Sound::Effect::BossEnters);
            break;
    }
}

int BossFight::Counter() const {
    const LevelState& level = LevelScope::Ensure(scene());
    return Row().counting == Row::Counting::BrokenIce ? level.iceCoversLeft : level.blackGroupsLeft;
}

void BossFight::SeedCounter() const {
    LevelState& level = LevelScope::Ensure(scene());
    if (Row().counting == Row::Counting::BlackGroups) level.blackGroupsLeft = lives;
    if (Row().counting == Row::Counting::BrokenIce) level.iceCoversLeft = lives;
}

void BossFight::TakeShot(const Ball& ball) {
    if (!Row().CountsContacts() || (state_ != State::Fighting && state_ != State::Dying)) return;
    if (Row().counting == Row::Counting::ThunderContact && ball.type != BallKind::Thunder) return;
    Play(engine(), Row().firstHitSound);
    ReactToHit(state_ == State::Fighting);
    if (Row().secondHitSound) Play(engine(), *Row().secondHitSound);
    --lives;
}

void BossFight::ReactToHit(bool animate) {
    // While dying the death keeps playing; the hit still flashes and bursts.
    if (animate) {
        if (auto* body = object().GetComponent<SkeletonAnimation>()) {
            body->SetAnimation(kTrack, "trungdan", false);
            body->AddAnimation(kTrack, "idle", true);
        }
    }
    if (auto* rig = object().GetComponent<BossRig>()) rig->Flash();
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene());
    if (registry && registry->ballExplosion) {
        Object& effect =
            scene().Instantiate(registry->ballExplosion, object().Position() + Row().effectOffset);
        scene().Destroy(effect, Row().effectSeconds);
    }
}

void BossFight::Update() {
    if (state_ != State::Fighting && state_ != State::Dying) return;
    if (!Row().CountsContacts()) {
        int c = Counter();
        if (c < lives) {
            lives = Row().catchUp == Row::CatchUp::Jump ? c : lives - 1;
            Play(engine(), Row().firstHitSound);
            ReactToHit(state_ == State::Fighting);
        }
    }
    if (state_ == State::Fighting && lives <= 0) BeginDeath();
}

void BossFight::BeginDeath() {
    state_ = State::Dying;
    SkeletonAnimation* body = object().GetComponent<SkeletonAnimation>();
    if (body && Row().death != Row::Death::None) {
        body->SetAnimation(kTrack, "die", Row().death == Row::Death::DieLooping);
    }
    if (Row().deathSound) Play(engine(), *Row().deathSound);
    // The level is won once this death is over: no chain may reach its hole meanwhile and
    // ask the player to pay for a continue the win then makes pointless.
    if (Row().handOff == Row::HandOff::Win && Row().handOffDelay > 0) {
        Chain::Hold(scene(), Row().handOffDelay);
    }
    if (Row().handOffDelay <= 0) {
        HandOff();
        return;
    }
    // Owned by this fight: a level that goes before the delay ends takes the hand-off with it.
    if (BattleClock* clock = BattleClock::Of(scene())) {
        clock->Schedule(*this, Row().handOffDelay, [this] { HandOff(); });
    }
}

void BossFight::LeaveRemains() {
    if (const BossRig* rig = object().GetComponent<BossRig>()) BossRemains::Leave(scene(), *rig);
    if (auto* body = object().GetComponent<BossBody>()) body->SetHittable(false);
    scene().Destroy(object());
}

void BossFight::HandOff() {
    if (state_ == State::Finished) return;
    state_ = State::Finished;
    if (auto* battle = scene().FindComponent<BossBattle>()) ++battle->beaten;
    const Vec3 at = object().Position();
    LevelPlay* level = LevelPlay::In(scene());
    BossSequence* next = sequence.Get();
    LeaveRemains();
    switch (Row().handOff) {
        case Row::HandOff::Win:
            // The result waits for the bonus to land on the score, so it is counted there once,
            // and the bar never shows stars its score has not reached.
            if (level) {
                level->GiveCompliment(at, kBonus);
                level->isWin = true;
                level->OnComplete();
            }
            break;
        case Row::HandOff::SequenceAfterDelay:
            if (level) level->GiveCompliment(at, kBonus);
            // Not a win yet: two more bosses, and the level plays on.
            if (next) next->NextBoss();
            break;
        case Row::HandOff::SequenceAtOnce:
            if (next) next->NextBoss();
            if (level) level->GiveCompliment(at, kBonus);
            AddScore(scene(), kBonus);
            break;
    }
}
