/*
 * Puts up the level's HUD in two steps. Build runs before the level is known and sets each block
 * at its usual home; Arrange runs once the level has loaded and moves the blocks to that level's
 * layout. The index stored in each HudBlock links the two, so the block list and the layout must
 * agree in order. Build hands back plain pointers to the parts that the scene then connects to the
 * level's score and effects.
 */
#include "scenes/level/LevelHud.h"

#include <algorithm>

#include "chain/level/LevelDefinition.h"
#include "chain/level/LevelHudBlocks.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/dialogs/FallenBallCount.h"
#include "play/score/BonusText.h"
#include "play/score/LevelScore.h"
#include "play/score/Praise.h"
#include "play/score/ScoreLabel.h"
#include "play/score/ScoreProgressBar.h"
#include "play/score/Spark.h"
#include "play/score/StarMark.h"
#include "scenes/level/HudBlock.h"
#include "shell/navigation/PauseButton.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"

namespace {
using namespace LevelHudBlocks;

// Within the score block, round the plate's centre: the score above the bar and its stars.
constexpr float kBarWidth = 1.9f;
constexpr Vec3 kScoreOffset{-kBarWidth * 0.5f, 0.16f};
// The bar's origin is its left end, so half its width, 0.95, is taken off to centre it on the
// plate. The score starts at the same left edge.
constexpr Vec3 kBarOffset{-kBarWidth * 0.5f, -0.16f};
constexpr Vec3 kPraisePosition{0, 0.9f};
const Color kPlate(14, 18, 34, 150);

Object& Block(Scene& scene, const char* name, const HudLayout::Block& block, size_t index) {
    Object& root = scene.CreateObject(name);
    root.localPosition = block.home;
    root.AddComponent<HudBlock>().index = index;
    return root;
}

// A dark plate keeps the block readable over the field's art.
void Plate(Object& block, Vec3 size, Color color) {
    Object& plate = block.GetScene().CreateObject("Plate", &block);
    auto& image = plate.AddComponent<UiImage>();
    image.size = size;
    image.color = color;
    // Half the height is the largest radius that still fits, and 0.16 caps it: a plate 0.2 high
    // gets 0.1, one 0.5 high gets 0.16.
    image.cornerRadius = std::min(size.y * 0.5f, 0.16f);
}

void BuildPauseButton(Scene& scene, const HudLayout::Block& block) {
    Object& root = Block(scene, "PauseBlock", block, kPause);
    Object& o = scene.CreateObject("ButtonPause", &root);
    auto& button = o.AddComponent<UiButton>();
    button.size = {0.56f, 0.56f};
    button.cornerRadius = 0.14f;
    o.AddComponent<PauseButton>();
    Object& icon = scene.CreateObject("Icon", &o);
    auto& image = icon.AddComponent<UiImage>();
    image.texture = TextureId::Named("icon_pause");
    image.size = {0.36f, 0.36f};
}

void BuildFallenCount(Scene& scene, const HudLayout::Block& block) {
    Object& root = Block(scene, "FallenBlock", block, kFallen);
    Plate(root, kFallenSize, kPlate);
    scene.CreateObject("FallenBallCount", &root).AddComponent<FallenBallCount>();
}
}  // namespace

LevelHud::Parts LevelHud::Build(Scene& scene) {
    Parts parts;
    const std::vector<HudLayout::Block> blocks = Blocks();
    Object& block = Block(scene, "ScoreBlock", blocks[kScore], kScore);
    Plate(block, kScoreSize, kPlate);
    Object& bar = scene.CreateObject("Progress", &block);
    bar.localPosition = kBarOffset;
    parts.progress = &bar.AddComponent<ScoreProgressBar>();
    parts.progress->maxWidth = kBarWidth;
    for (float mark : LevelScore::kStarMarks) {
        Object& star = scene.CreateObject("Star", &bar);
        // Marks are fractions of the bar: 0.5 would put a star at 0.95, the middle. As a child of
        // the bar, it moves with the block.
        star.localPosition = {mark * kBarWidth, 0};
        star.AddComponent<StarMark>();
        // Stars start hidden and are handed to the bar in the order of the marks.
        star.SetActive(false);
        parts.progress->stars.emplace_back(&star);
    }

    Object& score = scene.CreateObject("ScoreNumber", &block);
    score.localPosition = kScoreOffset;
    parts.score = &score.AddComponent<ScoreLabel>();

    Object& target = scene.CreateObject("ScoreMoveTarget", &block);
    target.localPosition = kScoreOffset + Vec3(0.5f, 0);
    parts.scoreTarget = &target;

    // Praise stands outside the blocks and has no HudBlock, so Arrange never moves it.
    Object& praise = scene.CreateObject("Compliment");
    praise.localPosition = kPraisePosition;
    parts.compliment = &praise.AddComponent<Praise>();

    BuildPauseButton(scene, blocks[kPause]);
    BuildFallenCount(scene, blocks[kFallen]);
    return parts;
}

void LevelHud::Arrange(Scene& scene, const LevelDefinition& level) {
    // A layout stored with the level wins; it is worked out here only when there is none.
    HudLayout::Result placed = level.hudLayout ? *level.hudLayout : Layout(level);
    // A level that loaded has room for every block; one made by hand for a test may not,
    // and keeps the usual places.
    if (!placed) return;
    // Searches the whole scene, so the clock and meter blocks made by LevelGadgets are moved too.
    // A block whose index lies past the end of the layout keeps its home.
    for (HudBlock* block : scene.FindComponents<HudBlock>()) {
        if (block->index < placed.blocks.size()) block->Place(placed.blocks[block->index]);
    }
}

Template LevelHud::BonusTextTemplate() {
    return {"BonusText", [](Object& o) { o.AddComponent<BonusText>(); }};
}

Template LevelHud::SparkTemplate() {
    return {"Spark", [](Object& o) { o.AddComponent<Spark>(); }};
}
