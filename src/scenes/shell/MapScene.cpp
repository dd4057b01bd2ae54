/*
 * Builds the level map from the level files found on disk. Build counts the levels, then lays out
 * a scrolling content object holding chapter titles, borders, level buttons and the road, while
 * the background, header and footer hang from the root beside it and do not belong to the scrolled
 * content. ButtonX is the common ruler: button positions, chapter borders and the content width
 * all derive from it. The order inside Build matters, because titles look up the scroll component
 * on the content, and MapController is handed the finished buttons, content and footer label at
 * the end.
 */
#include "scenes/shell/MapScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "chain/level/LevelLoader.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Render.h"
#include "platform/Scene.h"
#include "scenes/items/ShopTemplate.h"
#include "scenes/shell/ChapterBackdrop.h"
#include "scenes/shell/GlowPulse.h"
#include "scenes/shell/MapTrail.h"
#include "scenes/shell/MenuBackdrop.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/StickyTitle.h"
#include "scenes/shell/UiKit.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/ButtonGotoScene.h"
#include "shell/navigation/Chapters.h"
#include "shell/navigation/LevelButton.h"
#include "shell/navigation/MapController.h"
#include "shell/navigation/MapScroll.h"
#include "shell/prefs/Progress.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/AspectCorrection.h"
#include "shell/ui/ButtonLook.h"
#include "shell/ui/RubyBalanceLabel.h"
#include "shell/ui/UiAnchor.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace {
// Also used as the margin after the last button, so the map has equal room at both ends.
constexpr float kFirstX = 1.3f;
constexpr float kSpacing = 1.55f;
// Extra room between chapters for the border and the next chapter's title.
constexpr float kChapterGap = 1.1f;
constexpr float kButtonSize = 1.02f;
constexpr float kBossButtonSize = 1.2f;
constexpr int kButtonLayer = UiLayers::kField + 5;
constexpr int kHud = UiLayers::kHud;

// Swings the buttons between -1.30 and 0.60 in a wave that repeats about every 6.6 buttons (2π /
// 0.95), so neighbouring chapters don't look alike.
float ButtonY(int index) {
    return -0.35f + 0.95f * std::sin(index * 0.95f);
}

// One layer below the buttons, so the halo shows around a button and does not cover its number.
Template StarEffect() {
    return {"StarEffect", [](Object& o) { o.AddComponent<GlowPulse>().layer = kButtonLayer - 1; }};
}

// Builds one button with all the parts it may need and hands them to ButtonLook and LevelButton by
// reference. The number and best score start blank, and the stars, relaxed mark and best score
// start inactive, so nothing about progress shows until it is filled in. The index counts from 0
// while level numbers count from 1.
void LevelButtonAt(Object& parent, int index) {
    const bool boss = Chapters::IsBossLevel(index + 1);
    UiButton& button =
        UiKit::RoundButton(parent, "Level", {MapScene::ButtonX(index), ButtonY(index)},
                           boss ? kBossButtonSize : kButtonSize, kButtonLayer);
    Object& o = button.object();
    // A chapter ends with its boss: a crimson button under a crown.
    float lift = 0;
    if (boss) {
        button.texture = TextureId::Named("button_boss");
        UiKit::Picture(o, "Crown", {0, 0.66f}, {0.56f, 0.56f}, "crown", kButtonLayer);
        // Makes room for the crown: the stars move from 0.7 up to 1.0 and the relaxed mark from
        // 1.0 to 1.3, while the best score drops from -0.7 to -0.79.
        lift = 0.3f;
    }
    auto& number = UiKit::Label(o, "Number", {0, 0.03f}, "", 0.42f, UiPalette::kText, kButtonLayer);
    number.shadow = true;
    auto& look = o.AddComponent<ButtonLook>();
    look.button = &button;
    look.buttonText = &number;
    // The lock shows only on locked levels, in the button's corner.
    look.images = {&UiKit::Picture(o, "Lock", {0.3f, -0.3f}, {0.44f, 0.44f}, "lock", kButtonLayer)};
    // The sprite lists run parallel to images, one entry per image. The empty texture in the
    // active list is what leaves an unlocked button without a lock.
    look.activeSprites = {TextureId{}};
    look.inactiveSprites = {TextureId::Named("lock")};
    look.activeTextColor = UiPalette::kText;
    look.inactiveTextColor = UiPalette::kTextDim.WithAlpha(150);
    look.SetActiveSprite(true);

    auto& level = o.AddComponent<LevelButton>();
    level.levelText = &number;
    level.starEffect = StarEffect();
    Object& stars = UiKit::Group(o, "Stars", {0, 0.7f + lift});
    stars.SetActive(false);
    level.stars = &stars;
    // Pointers to the three Ref fields let one loop fill star1 to star3 in order, left to right.
    Ref<Object>* slots[] = {&level.star1, &level.star2, &level.star3};
    for (int i = 0; i < 3; ++i) {
        // Gives x of -0.34, 0 and 0.34, with the middle star raised by 0.08 to form an arch.
        Vec3 at{(i - 1) * 0.34f, i == 1 ? 0.08f : 0.f};
        // The empty outline is a separate picture at the same spot, so hiding an unearned star
        // leaves its outline visible.
        UiKit::Picture(stars, "Empty", at, {0.34f, 0.34f}, "star_empty", kButtonLayer);
        *slots[i] =
            &UiKit::Picture(stars, "Star", at, {0.34f, 0.34f}, "star", kButtonLayer).object();
    }
    // Words, not a tint: stars earned with the chains slowed say so.
    auto& relaxed = UiKit::Label(o, "Relaxed", {0, 1.0f + lift}, "relaxed", 0.2f,
                                 UiPalette::kTextDim, kButtonLayer);
    relaxed.shadow = true;
    relaxed.object().SetActive(false);
    level.relaxedMark = &relaxed.object();
    auto& best =
        UiKit::Label(o, "Best", {0, -0.7f - lift * 0.3f}, "", 0.2f, UiPalette::kGold, kButtonLayer);
    best.shadow = true;
    best.object().SetActive(false);
    level.bestScoreText = &best;
}

// Where a chapter's stretch of the map starts and ends along the content.
float ChapterStart(int chapter) {
    // Chapters count from 1, and so do levels, hence the -1 to get a button index. The first
    // chapter starts at the content's left end. Later ones start midway between two buttons that
    // stand 1.55 + 1.1 = 2.65 apart, so the border has 1.325 on either side.
    int first = Chapters::FirstLevel(chapter) - 1;
    return first == 0 ? 0.f : 0.5f * (MapScene::ButtonX(first - 1) + MapScene::ButtonX(first));
}

// The chapter's name over its first levels, and a faint border where it begins.
void ChapterTitle(Object& content, Render& render, int chapter, float end) {
    constexpr float kTextSize = 0.28f, kPad = 0.22f;
    const float x = ChapterStart(chapter);
    Object& o = UiKit::Group(content, "Chapter", {x + StickyTitle::kMargin, 1.82f});
    const std::string text = Chapters::Label(chapter) + "  ·  " + Chapters::Get(chapter).title;
    // The pill is sized from the measured text, 0.22 of padding each side. StickyTitle gets the
    // same width below, so the two must stay in step.
    const float width = render.MeasureText(text, kTextSize) + 2 * kPad;
    auto& sticky = o.AddComponent<StickyTitle>();
    // Needs the MapScroll to be on the content already; Build adds it before the first title.
    sticky.scroll = content.GetComponent<MapScroll>();
    sticky.start = x;
    sticky.end = end;
    sticky.width = width;
    // Centred at half its width, which puts the pill's left edge on the group's origin. The
    // left-aligned title then starts kPad further in.
    auto& pill = UiKit::Shape(o, "Pill", {width * 0.5f, 0}, {width, 0.48f},
                              UiPalette::kNight.WithAlpha(150), 0.24f, kButtonLayer - 2);
    pill.outline = 0.02f;
    pill.outlineColor = UiPalette::kGold.WithAlpha(120);
    auto& title = UiKit::Label(o, "Title", {kPad, 0}, text, kTextSize, UiPalette::kGold,
                               kButtonLayer, TextAlign::Left);
    title.shadow = true;
    // The first chapter begins at the edge of the map, where there is nothing to divide it from.
    if (chapter > 1) {
        UiKit::Shape(content, "Border", {x, -0.5f}, {0.04f, 4.0f}, UiPalette::kGold.WithAlpha(70),
                     0.02f, UiLayers::kField);
    }
}

// Three separately anchored groups: the bar and title follow the top centre, the back button the
// left corner, the rubies and shop the right corner. They keep to their corners at any screen
// width.
void Header(Object& root) {
    Object& top = UiKit::Group(root, "Header", {});
    auto& anchor = top.AddComponent<UiAnchor>();
    anchor.anchor = {0, 1};
    anchor.offset = {0, -0.5f};
    auto& bar = UiKit::Shape(top, "Bar", {}, {40, 1.0f}, UiPalette::kNight.WithAlpha(170), 0, kHud);
    // Without this a press on the bar could reach a level button scrolled beneath it.
    bar.blocksPointer = true;
    UiKit::Shape(top, "Edge", {0, -0.5f}, {40, 0.03f}, UiPalette::kTeal.WithAlpha(140), 0, kHud);
    auto& title =
        UiKit::Label(top, "Title", {0, 0}, "Choose a level", 0.42f, UiPalette::kGold, kHud);
    title.shadow = true;

    Object& left = UiKit::Group(root, "HeaderLeft", {});
    auto& leftAnchor = left.AddComponent<UiAnchor>();
    leftAnchor.anchor = {-1, 1};
    leftAnchor.offset = {0.62f, -0.5f};
    UiButton& back = UiKit::IconButton(left, "ButtonBack", {}, 0.8f, "icon_back", kHud);
    auto& goHome = back.object().AddComponent<ButtonGotoScene>();
    goHome.sceneIndex = ShellScenes::kHome;
    goHome.useKeyCode = true;

    Object& right = UiKit::Group(root, "HeaderRight", {});
    auto& rightAnchor = right.AddComponent<UiAnchor>();
    rightAnchor.anchor = {1, 1};
    rightAnchor.offset = {-0.62f, -0.5f};
    auto& pill =
        UiKit::Shape(right, "RubyPill", {-1.75f, 0}, {1.9f, 0.6f}, UiPalette::kDeep, 0.3f, kHud);
    pill.outline = 0.03f;
    pill.outlineColor = UiPalette::kPanelEdge;
    UiKit::Picture(right, "Ruby", {-2.5f, 0.02f}, {0.56f, 0.5f}, "ruby", kHud);
    Object& amount = UiKit::Group(right, "Rubies", {-2.12f, 0});
    auto& rubies = amount.AddComponent<RubyBalanceLabel>();
    rubies.textSize = 0.34f;
    rubies.color = UiPalette::kText;
    UiButton& shop = UiKit::IconButton(right, "ButtonShop", {}, 0.8f, "icon_shop", kHud);
    // The handler is stored in the button's own click event, so it holds a Ref and checks it
    // before use in place of a bare reference.
    Ref<UiButton> button(shop);
    shop.onClick.Subscribe([button] {
        if (!button) return;
        UiSound::Click(button->engine());
        // Looked up at click time because Build adds the MapController after Header has run; there
        // is none to capture here yet.
        if (auto* map = button->scene().FindComponent<MapController>()) map->OpenShop();
    });
}

// Chapters name their background by number, so background 2 becomes "bg_2". Build uses the name
// both to get the texture and to request its painting, and the two must match.
std::string BackgroundOf(int chapter) {
    return "bg_" + std::to_string(Chapters::Get(chapter).background);
}

// Returns the label so that Build can pass it to MapController, which is given it as footerHint.
UiText& Footer(Object& root) {
    Object& bottom = UiKit::Group(root, "Bottom", {});
    auto& anchor = bottom.AddComponent<UiAnchor>();
    anchor.anchor = {0, -1};
    anchor.offset = {0, 0.32f};
    Object& footer = UiKit::Group(bottom, "MapFooter", {});
    footer.AddComponent<AspectCorrection>().kind = AspectCorrection::Kind::MapFooter;
    return UiKit::Label(footer, "Hint", {}, MapController::kMoreLevelsHint, 0.22f,
                        UiPalette::kTextDim.WithAlpha(190), kHud);
}
}  // namespace

namespace MapScene {

// Positions grow with the index: button 0 is at 1.3, each further one in the same chapter adds
// 1.55, and the first of a new chapter adds 2.65. ChapterStart and the content width rely on this
// same formula.
float ButtonX(int index) {
    // Whole chapters before this button, each adding its gap.
    const int chaptersBefore = Chapters::Of(index + 1) - 1;
    return kFirstX + kSpacing * static_cast<float>(index) +
           kChapterGap * static_cast<float>(chaptersBefore);
}

// Counts upwards until the first missing file, so levels 1, 2 and 4 give 2. The error code
// overload makes a path that cannot be checked end the count without throwing.
int LevelButtonCount(const std::string& levelsDirectory) {
    namespace fs = std::filesystem;
    int count = 0;
    std::error_code ignored;
    while (fs::exists(fs::path(levelsDirectory) / (LevelLoader::AssetName(count + 1) + ".json"),
                      ignored)) {
        ++count;
    }
    // Build relies on at least one level: it asks for ButtonX(count - 1) and clamps to the range
    // 1..count, which must not be empty.
    return std::max(count, 1);
}

void Build(Scene& scene, const ShellSceneSettings& settings) {
    ShellScenes::AddCommon(scene);
    // Must follow AddCommon, which creates the DialogController that the shop registers with.
    if (auto* dialogs = scene.FindComponent<DialogController>()) ShopTemplate::Register(*dialogs);
    int count = LevelButtonCount(settings.levelsDirectory);
    Render& render = scene.GetEngine().render();
    scene.Instantiate({"Map", [&settings, &render, count](Object& root) {
                           Object& bg = UiKit::Group(root, "Background", {});
                           bg.AddComponent<MenuBackdrop>();
                           auto& chapters = bg.AddComponent<ChapterBackdrop>();

                           Object& content = UiKit::Group(root, "Content", {});
                           // Added before the chapter loop, since both the backdrop and the titles
                           // keep a reference to it.
                           auto& scroll = content.AddComponent<MapScroll>();
                           scroll.contentWidth = ButtonX(count - 1) + kFirstX;
                           chapters.scroll = &scroll;
                           // Fills the parallel lists that ChapterBackdrop reads by index: entry 0
                           // is chapter 1. Borders get one entry fewer than pictures, because the
                           // first chapter adds none. A title's stretch ends where the next
                           // chapter starts, or at the content's end for the last one.
                           for (int c = 1; c <= Chapters::Count(count); ++c) {
                               chapters.pictures.push_back(TextureId::Named(BackgroundOf(c)));
                               chapters.pictureNames.push_back(BackgroundOf(c));
                               if (c > 1) chapters.borders.push_back(ChapterStart(c));
                               const float end = c < Chapters::Count(count) ? ChapterStart(c + 1)
                                                                            : scroll.contentWidth;
                               ChapterTitle(content, render, c, end);
                           }
                           Object& buttons = UiKit::Group(content, "LevelButtons", {});
                           auto& trail = content.AddComponent<MapTrail>();
                           trail.levelButtons = &buttons;
                           // The buttons must be added in level order: MapTrail joins neighbouring
                           // children and works out from their index whether a stretch is open.
                           for (int i = 0; i < count; ++i) {
                               LevelButtonAt(buttons, i);
                           }

                           Header(root);
                           UiText& hint = Footer(root);

                           auto& map = root.AddComponent<MapController>();
                           map.sceneName = "Map";
                           // The music of the player's chapter, which carries on into its
                           // levels and back.
                           const int own = std::clamp(Progress::GetUnlockLevel(), 1, count);
                           // The clamp matters when the unlocked level lies beyond the shipped
                           // ones: with 20 levels and 21 unlocked, the music is that of level 20's
                           // chapter.
                           map.music = Chapters::ForLevel(own).music;
                           map.persistentServices = settings.services;
                           map.levelButtons = &buttons;
                           map.content = &content;
                           map.footerHint = &hint;
                       }});
}

}  // namespace MapScene
