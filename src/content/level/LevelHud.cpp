/*
 * Creates the HUD's objects in a scene and returns plain pointers to the parts that other code
 * connects to. The plate, bar, stars, score and spark target are children of one block, so a
 * single shift by TrackAvoidance carries them all. The praise word and the pause button stand
 * outside the block and keep their places. The two templates only describe an object; their
 * component is added when the template's function runs.
 */
#include "content/level/LevelHud.h"

#include "content/level/TrackAvoidance.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/BonusText.h"
#include "play/CProgress.h"
#include "play/Compliment.h"
#include "play/ScoreNumber.h"
#include "play/Spark.h"
#include "play/StarMark.h"
#include "shell/ButtonPause.h"
#include "shell/UiButton.h"
#include "shell/UiImage.h"

namespace {
// Top-left corner of the design area, clear of the launcher.
constexpr Vec3 kScorePosition{-5.45f, 2.9f};
constexpr Vec3 kBarPosition{-5.45f, 2.58f};
constexpr float kBarWidth = 1.9f;
constexpr Vec3 kPausePosition{5.3f, 2.86f};
constexpr Vec3 kPraisePosition{0, 0.9f};

void BuildPauseButton(Scene& scene) {
    Object& o = scene.CreateObject("ButtonPause");
    o.localPosition = kPausePosition;
    auto& button = o.AddComponent<UiButton>();
    button.size = {0.56f, 0.56f};
    button.cornerRadius = 0.14f;
    o.AddComponent<ButtonPause>();
    Object& icon = scene.CreateObject("Icon", &o);
    auto& image = icon.AddComponent<UiImage>();
    image.texture = TextureId::Named("icon_pause");
    image.size = {0.36f, 0.36f};
}
}  // namespace

LevelHud::Parts LevelHud::Build(Scene& scene) {
    Parts parts;
    // Score, bar and stars move together, away from the track where the level's paths pass
    // under the top-left corner.
    Object& block = scene.CreateObject("ScoreBlock");
    // The centre is (-4.5, 2.74), from -5.45 + 1.9 / 2 and the mean of 2.9 and 2.58. The second
    // offset, 4.5, brings the block to the middle of the field; the third, 2.475, stops it a
    // little over half-way, at x = -2.025. The place where it was built comes first, so it wins a
    // tie.
    auto& placement = block.AddComponent<TrackAvoidance>();
    placement.centre = {kBarPosition.x + kBarWidth * 0.5f, (kScorePosition.y + kBarPosition.y) * 0.5f};
    placement.halfSize = {kBarWidth * 0.5f + 0.2f, 0.4f};
    placement.offsets = {{0, 0}, {-placement.centre.x, 0}, {-placement.centre.x * 0.55f, 0}};

    // A dark plate keeps the score readable over the track and balls beneath it.
    Object& plate = scene.CreateObject("ScorePlate", &block);
    plate.localPosition = {kBarPosition.x + kBarWidth * 0.5f,
                           (kScorePosition.y + kBarPosition.y) * 0.5f};
    auto& image = plate.AddComponent<UiImage>();
    image.size = {kBarWidth + 0.3f, 0.68f};
    image.color = Color(14, 18, 34, 150);
    image.cornerRadius = 0.16f;
    Object& bar = scene.CreateObject("Progress", &block);
    bar.localPosition = kBarPosition;
    parts.progress = &bar.AddComponent<CProgress>();
    parts.progress->maxWidth = kBarWidth;
    parts.progress->targetsPercent.assign(std::begin(kStarMarks), std::end(kStarMarks));
    // The stars, targetsPercent and reachTargets run in parallel, one entry per mark in the same
    // order. With a width of 1.9 the stars stand 0.665, 1.33 and 1.9 from the bar's origin, and
    // they start inactive.
    for (float mark : kStarMarks) {
        Object& star = scene.CreateObject("Star", &bar);
        star.localPosition = {mark * kBarWidth, 0};
        star.AddComponent<StarMark>();
        star.SetActive(false);
        parts.progress->stars.emplace_back(&star);
    }
    parts.progress->reachTargets.assign(parts.progress->targetsPercent.size(), false);

    Object& score = scene.CreateObject("ScoreNumber", &block);
    score.localPosition = kScorePosition;
    parts.score = &score.AddComponent<ScoreNumber>();
    parts.score->progress = parts.progress;

    // A child of the block, so sparks still arrive beside the score after the block has moved.
    Object& target = scene.CreateObject("ScoreMoveTarget", &block);
    target.localPosition = kScorePosition + Vec3(0.5f, 0);
    parts.scoreTarget = &target;

    Object& praise = scene.CreateObject("Compliment");
    praise.localPosition = kPraisePosition;
    parts.compliment = &praise.AddComponent<Compliment>();

    BuildPauseButton(scene);
    return parts;
}

Template LevelHud::BonusTextTemplate() {
    return {"BonusText", [](Object& o) { o.AddComponent<BonusText>(); }};
}

Template LevelHud::SparkTemplate() {
    return {"Spark", [](Object& o) { o.AddComponent<Spark>(); }};
}
