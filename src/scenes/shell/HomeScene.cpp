/*
 * Builds the home screen as one object tree under a single root. Build first adds the pieces
 * shared by the shell scenes, then instantiates the root, whose setup function attaches the
 * screen's controllers and calls one helper per area of the screen. The helpers share just the
 * root and the HUD layer, and none depends on what another has made. A button gets its behaviour
 * from a component attached to its own object.
 */
#include "scenes/shell/HomeScene.h"

#include "platform/Object.h"
#include "platform/Scene.h"
#include "scenes/shell/HomeChainDecor.h"
#include "scenes/shell/MenuBackdrop.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/UiKit.h"
#include "services/promotion/PromotionController.h"
#include "shell/navigation/ButtonPlay.h"
#include "shell/navigation/HomeBackKey.h"
#include "shell/navigation/HomeController.h"
#include "shell/navigation/MoreGamesButton.h"
#include "shell/navigation/OpenDialogButton.h"
#include "shell/navigation/RateButton.h"
#include "shell/prefs/RemoteConfig.h"
#include "shell/sound/MusicToggle.h"
#include "shell/sound/SoundToggle.h"
#include "shell/ui/AspectCorrection.h"
#include "shell/ui/UiAnchor.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiRow.h"
#include "shell/ui/UiText.h"

namespace {
using Kind = AspectCorrection::Kind;
constexpr int kHud = UiLayers::kHud;

// Where a group is also tied to a screen edge, as in Toggles and Footer, the correction goes on a
// child of the anchored group, so the anchor and the ratio rule each have an object of their own.
void Correct(Object& o, Kind kind) {
    o.AddComponent<AspectCorrection>().kind = kind;
}

// The anchor names a point of the screen with -1, 0 or 1 per axis, y up: {-1, 1} is the top left
// corner and {-1, -1} the bottom left. The offset is in world units from there, so a negative y
// under a top anchor hangs the group below the edge.
Object& Anchored(Object& root, const char* name, Vec3 anchor, Vec3 offset) {
    Object& o = UiKit::Group(root, name, {});
    auto& a = o.AddComponent<UiAnchor>();
    a.anchor = anchor;
    a.offset = offset;
    return o;
}

void Background(Object& root) {
    Object& bg = UiKit::Group(root, "homebg", {});
    // nextAlpha keeps its default of 0, so the backdrop draws this picture alone, without a blend.
    bg.AddComponent<MenuBackdrop>().picture = TextureId::Named("bg_0");
    Correct(bg, Kind::HomeBackground);
    UiKit::Group(root, "Chain", {}).AddComponent<HomeChainDecor>();
}

void Title(Object& root) {
    Object& logo = UiKit::Group(root, "logox", {0, 1.42f});
    Correct(logo, Kind::Logo);
    UiKit::Picture(logo, "Title", {0, 0}, {7.2f, 1.92f}, "title", kHud);
    // A child of the logo group, so a correction applied to the logo carries the tagline with it.
    auto& tagline =
        UiKit::Label(logo, "Tagline", {0, -1.12f}, "Aim, match three, clear the chains!", 0.3f,
                     UiPalette::kTextDim, kHud);
    tagline.shadow = true;
}

void Play(Object& root) {
    Object& group = UiKit::Group(root, "nuthome", {0, -0.74f});
    Correct(group, Kind::HomeButtons);
    UiButton& play = UiKit::MainButton(group, "ButtonPlay", {0, 0}, {3.3f, 1.1f}, "PLAY", kHud);
    // The target is the same constant RegisterShellScenes registers the map under, so the two
    // cannot drift apart.
    play.object().AddComponent<ButtonPlay>().gotoIndex = ShellScenes::kMap;
}

// Sound settings at the top left; a red stroke shows a setting that is off. The group sits
// 163 design pixels above a point 2.4 below the top edge, so the ratio rule that moves it
// (further in on wide screens with notches, out on narrow ones) keeps both buttons on screen.
void Toggles(Object& root) {
    Object& edge = Anchored(root, "TopLeft", {-1, 1}, {0, -2.4f});
    // -2.4 + 1.63 puts the buttons 0.77 below the top edge, level with the row in CornerButtons
    // before any ratio correction. Change one height and the other has to follow.
    Object& header = UiKit::Group(edge, "Headerinmain", {0, 1.63f});
    Correct(header, Kind::HomeHeader);
    UiButton& music = UiKit::IconButton(header, "ButtonMusic", {1.3f, 0}, 0.9f, "icon_music", kHud);
    music.object().AddComponent<MusicToggle>().offMark = &UiKit::OffMark(music, kHud);
    UiButton& sound =
        UiKit::IconButton(header, "ButtonSound", {2.35f, 0}, 0.9f, "icon_sound", kHud);
    sound.object().AddComponent<SoundToggle>().offMark = &UiKit::OffMark(sound, kHud);
}

// The settings and the store pages at the top right, mirroring the toggles. A store button
// without an address hides itself and the row closes up.
void CornerButtons(Object& root) {
    Object& corner = Anchored(root, "TopRight", {1, 1}, {0, -0.77f});
    Object& row = UiKit::Group(corner, "Row", {-1.3f, 0});
    // Starting 1.3 from the edge with a spacing of 1.05 matches the toggles on the left, which sit
    // at 1.3 and 2.35.
    row.AddComponent<UiRow>().spacing = 1.05f;
    // The buttons in this row get no position of their own because UiRow lays them out. A fixed
    // position would leave a hole when a button hides.
    UiButton& settings = UiKit::IconButton(row, "ButtonSettings", {}, 0.9f, "icon_settings", kHud);
    settings.object().AddComponent<OpenDialogButton>().dialogType = DialogSlot::Settings;
    UiButton& more = UiKit::IconButton(row, "ButtonMoreGames", {}, 0.9f, "icon_more", kHud);
    more.object().AddComponent<MoreGamesButton>();
    UiButton& rate = UiKit::IconButton(row, "ButtonRate", {}, 0.9f, "icon_rate", kHud);
    rate.object().AddComponent<RateButton>();
}

void Footer(Object& root) {
    Object& footer = Anchored(root, "BottomLeft", {-1, -1}, {0.3f, 0.3f});
    Object& text = UiKit::Group(footer, "footerinmain", {});
    Correct(text, Kind::HomeFooter);
    UiKit::Label(text, "Keys", {0, 0}, "Esc: back    F11: full screen", 0.2f,
                 UiPalette::kTextDim.WithAlpha(170), kHud, TextAlign::Left);
}
}  // namespace

// The setup function holds settings by reference, so the caller's object must outlive its run.
// RegisterShellScenes keeps a copy inside the registered scene function for this.
void HomeScene::Build(Scene& scene, const ShellSceneSettings& settings) {
    ShellScenes::AddCommon(scene);
    // Everything wakes once the whole screen is built, as a loaded scene does.
    scene.Instantiate({"Home", [&settings](Object& root) {
                           auto& controller = root.AddComponent<HomeController>();
                           controller.sceneName = "Home";
                           controller.music = Music::Track::Home;
                           controller.persistentServices = settings.services;
                           root.AddComponent<HomeBackKey>();
                           root.AddComponent<RemoteConfig>();
                           root.AddComponent<PromotionController>().dataFolder =
                               settings.dataDirectory;
                           Background(root);
                           Title(root);
                           Play(root);
                           Toggles(root);
                           CornerButtons(root);
                           Footer(root);
                       }});
}
