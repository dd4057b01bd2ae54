/*
 * Keeps the rules for what a ball does on special contacts, in an array indexed by contact kind
 * and a map keyed by object tag. The constructor loads the built-in tag rules, and the setters add
 * to or replace entries. The finders return null where no usable rule is stored, leaving the
 * caller to run whatever they return. Most built-in rules finish through EndShot, which ends the
 * flight before the ball explodes.
 */
#include "chain/special/ContactRules.h"

#include "chain/balls/Ball.h"
#include "chain/level/LevelScope.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/sound/Sound.h"

namespace {

using Special = ContactRules::Special;

// Lifetime of the blast shown where a fired ball breaks an obstacle.
constexpr float kObstacleBlastTime = 2.0f;

void PlayExplosion(Ball& ball) {
    Sound::PlayGame(ball.engine(), Sound::Effect::Explosion);
}

void EndShot(Ball& ball) {
    ContactRules::EndShot(ball);
}

// Shows nothing when the scene has no registry or the template is empty. With a lifetime of 0 no
// removal is scheduled here, so the effect has to end itself, as a Burst does.
void Blast(Scene& scene, Vec3 at, float lifetime) {
    TemplateRegistry* registry = LevelScope::TemplatesIn(scene);
    if (!registry || !registry->bombExplosion) return;
    Object& blast = scene.Instantiate(registry->bombExplosion, at);
    if (lifetime > 0) scene.Destroy(blast, lifetime);
}

// Objects a fired ball runs into. Each rule acts only on a ball that is still flying.
std::map<std::string, ContactRules::TagRule, std::less<>> BuiltInTagRules() {
    // Wraps a rule in the flight check. The rule is captured by value because the returned
    // function outlives the parameter it came from.
    auto flying = [](const ContactRules::TagRule& rule) {
        return [rule](Ball& ball, Object& other) {
            if (ball.status == Ball::Status::Flying) rule(ball, other);
        };
    };
    std::map<std::string, ContactRules::TagRule, std::less<>> rules;
    // The item reacts to the ball on its own side.
    rules["Item"] = flying([](Ball& ball, Object&) { EndShot(ball); });
    // Takes the same steps as EndShot, but with the thunder notification and the item's removal
    // placed before the ball explodes.
    rules["ItemBoomb"] = flying([](Ball& ball, Object& other) {
        LevelScope::Ensure(ball.scene()).play.EndFlying();
        if (Object* shadow = ball.shadow.Get()) ball.scene().Destroy(*shadow);
        LevelScope::Notify(ball.scene(), &ChainEvents::turnToThunder);
        ball.scene().Destroy(other);
        ball.Explode();
    });
    // A boss shot the player breaks goes up in the large explosion, so a save reads as one.
    rules["Ball1"] = flying([](Ball& ball, Object& other) {
        Blast(ball.scene(), other.Position(), kObstacleBlastTime);
        PlayExplosion(ball);
        EndShot(ball);
        ball.scene().Destroy(other);
    });
    rules["vatcan"] = flying([](Ball& ball, Object& other) {
        other.SetActive(false);
        Blast(ball.scene(), other.Position(), kObstacleBlastTime);
        PlayExplosion(ball);
        ball.scene().Destroy(other);
        EndShot(ball);
    });
    rules["BallThuong"] = flying([](Ball& ball, Object& other) {
        Blast(ball.scene(), other.Position(), 0);
        PlayExplosion(ball);
        ball.scene().Destroy(other);
        EndShot(ball);
    });
    return rules;
}

}  // namespace

// Turns None into an empty optional, so a returned value is a real meeting.
std::optional<ContactRules::Special> ContactRules::SpecialOf(const Ball& fired,
                                                             const Ball& touched) {
    const Special contact = ContactBetween(fired.type, touched.type);
    if (contact == Special::None) return std::nullopt;
    return contact;
}

ContactRules::ContactRules() : byTag_(BuiltInTagRules()) {}

// Storing an empty function clears the rule, since FindSpecialRule reports it as null.
void ContactRules::SetSpecialRule(Special kind, SpecialRule rule) {
    special_[static_cast<size_t>(kind)] = std::move(rule);
}

// Overwrites an existing entry, so a built-in rule can be replaced by its tag.
void ContactRules::SetTagRule(std::string tag, TagRule rule) {
    byTag_[std::move(tag)] = std::move(rule);
}

const ContactRules::SpecialRule* ContactRules::FindSpecialRule(Special kind) const {
    const SpecialRule& rule = special_[static_cast<size_t>(kind)];
    return rule ? &rule : nullptr;
}

// The map's transparent comparison looks the tag up without building a string. The pointer leads
// into the table, so a later SetTagRule for the same tag changes the function behind it.
const ContactRules::TagRule* ContactRules::FindTagRule(std::string_view tag) const {
    auto it = byTag_.find(tag);
    return it != byTag_.end() && it->second ? &it->second : nullptr;
}

// The shadow may be gone already, hence the check before destroying it.
void ContactRules::EndShot(Ball& ball) {
    LevelScope::Ensure(ball.scene()).play.EndFlying();
    if (Object* shadow = ball.shadow.Get()) ball.scene().Destroy(*shadow);
    ball.Explode();
}
