/*
 * Builds the dialogs that are not tied to a level: quitting, settings, a general question, a
 * general notice and rating. Each is a template made of a name and a builder. A builder calls
 * Frame for the dialog component, panel, title and message, adds its own content, and ends with
 * Answers or OkButton, which route clicks to the component through a Ref. The settings rows read
 * their values from PlayerSettings as they are built and write changes back as they happen, so
 * Done has nothing to save.
 */
#include "scenes/dialogs/ShellDialogs.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "scenes/shell/UiKit.h"
#include "services/promotion/PromotionQuitDialog.h"
#include "shell/dialogs/DialogController.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/dialogs/QuitGameDialog.h"
#include "shell/dialogs/RateDialog.h"
#include "shell/prefs/PlayerSettings.h"
#include "shell/prefs/Progress.h"
#include "shell/sound/Music.h"
#include "shell/sound/MusicToggle.h"
#include "shell/sound/SoundToggle.h"
#include "shell/ui/SettingSwitch.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiImage.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiSlider.h"
#include "shell/ui/UiText.h"

namespace {
constexpr int kLayer = UiLayers::kDialog;
// The message sits above the band of the banner that comes with dialogs, the answers below
// it, so the player reads the question whether or not an ad is showing.
constexpr Vec3 kPanelSize{6.2f, 5.1f};
// The title's height on a panel of the standard height; Frame shifts it for others.
constexpr float kTitleY = 1.98f;
constexpr float kMessageY = 1.06f;
constexpr Vec3 kButtonSize{2.1f, 0.72f};
constexpr float kButtonsY = -1.5f;

// The panel, its title and its message; `D` is the dialog's behaviour.
template <class D>
D& Frame(Object& root, const char* title, const char* message, Vec3 panelSize = kPanelSize) {
    // D needs `title` and `message` pointers, and the component is returned so that the caller can
    // go on filling it. Only the title follows the panel's height: for the settings panel, 5.8
    // high, it moves up by 0.35 to 2.33, which keeps it 0.57 below the top edge. The message stays
    // at kMessageY.
    auto& dialog = root.AddComponent<D>();
    auto& panel = UiKit::Picture(root, "Panel", {}, panelSize, "panel", kLayer);
    panel.blocksPointer = true;  // taps on the panel stay on the panel
    // The title keeps its distance from the top edge whatever the panel's height.
    const float titleY = kTitleY + (panelSize.y - kPanelSize.y) / 2;
    UiKit::Shape(root, "TitleBand", {0, titleY - 0.36f}, {panelSize.x - 0.5f, 0.02f},
                 UiPalette::kGold.WithAlpha(120), 0, kLayer);
    auto& titleText =
        UiKit::Label(root, "Title", {0, titleY}, title, 0.42f, UiPalette::kGold, kLayer);
    titleText.shadow = true;
    auto& messageText =
        UiKit::Label(root, "Message", {0, kMessageY}, message, 0.28f, UiPalette::kText, kLayer);
    // Leaves 0.45 free on each side, so the standard panel gives the message 5.3.
    messageText.maxWidth = panelSize.x - 0.9f;
    // The dialog keeps these objects because some dialogs start with empty texts that are filled
    // in later.
    dialog.title = &titleText.object();
    dialog.message = &messageText.object();
    return dialog;
}

// Yes on the right in the warm colour, no on the left.
void Answers(YesNoDialog& dialog, const char* yes, const char* no, float y = kButtonsY,
             bool warmYes = true) {
    // Takes the base type, so any dialog derived from YesNoDialog can use it, and its own
    // OnYesClick or OnNoClick is reached through the base. The buttons stand 0.4 apart at the
    // standard size.
    Object& root = dialog.object();
    auto& yesButton = warmYes
                          ? UiKit::MainButton(root, "Yes", {1.25f, y}, kButtonSize, yes, kLayer)
                          : UiKit::PlainButton(root, "Yes", {1.25f, y}, kButtonSize, yes, kLayer);
    auto& noButton = UiKit::PlainButton(root, "No", {-1.25f, y}, kButtonSize, no, kLayer);
    Ref<YesNoDialog> d(&dialog);
    yesButton.onClick.Subscribe([d] {
        if (d) d->OnYesClick();
    });
    noButton.onClick.Subscribe([d] {
        if (d) d->OnNoClick();
    });
}

void OkButton(OkDialog& dialog, const char* text, float y = kButtonsY) {
    auto& ok = UiKit::MainButton(dialog.object(), "Ok", {0, y}, kButtonSize, text, kLayer);
    // The handler outlives this call, so it holds a Ref and not the reference passed in.
    Ref<OkDialog> d(&dialog);
    ok.onClick.Subscribe([d] {
        if (d) d->OnOkClick();
    });
}

// The settings dialog is wider and taller than the others: two volume rows across it, then
// the switches in two columns.
constexpr Vec3 kSettingsSize{9.6f, 5.8f};
constexpr float kVolumeRowsY[] = {1.38f, 0.52f};
// The rows are 0.66 apart and a switch is 0.54 high, which leaves 0.12 between them. A taller
// switch needs wider steps.
constexpr float kSwitchRowsY[] = {-0.34f, -1.0f, -1.66f};
// These are left edges, not centres. In the left column the switch runs from -4.3 to -3.25 and its
// name starts at -3.05.
constexpr float kSwitchColumnsX[] = {-4.3f, -0.1f};
constexpr Vec3 kSwitchSize{1.05f, 0.54f};
constexpr float kSettingsButtonsY = -2.38f;

// Music or effects: the on/off toggle on its icon, the name, the volume and its percentage.
template <class Toggle>
void VolumeRow(Object& root, float y, const char* icon, const char* name, float (*read)(),
               std::function<void(float)> write) {
    // `name` is shown to the player and also starts the names of the row's objects, so two rows in
    // one dialog need different names.
    UiButton& button =
        UiKit::IconButton(root, std::string(name) + "Toggle", {-4.0f, y}, 0.72f, icon, kLayer);
    auto& toggle = button.object().AddComponent<Toggle>();
    toggle.offMark = &UiKit::OffMark(button, kLayer);
    UiKit::Label(root, std::string(name) + "Name", {-3.45f, y}, name, 0.32f, UiPalette::kText,
                 kLayer, TextAlign::Left);
    Object& track = UiKit::Group(root, std::string(name) + "Volume", {0.95f, y});
    auto& slider = track.AddComponent<UiSlider>();
    slider.size = {4.3f, 0.56f, 0};
    slider.layer = kLayer;
    // The stored value goes in while `onChange` is still unset, so opening the dialog cannot write
    // the setting back.
    slider.SetValue(read());
    UiText& percent = UiKit::Label(root, std::string(name) + "Percent", {4.1f, y}, "", 0.28f,
                                   UiPalette::kTextDim, kLayer);
    // Rounds to the nearest whole percent: 0.746 shows as 75%, where plain truncation would give
    // 74%.
    percent.SetText(std::to_string(std::lround(read() * 100)) + "%");
    Ref<UiText> shown(&percent);
    // Runs on each change the slider reports: the value is written first, then the text is updated
    // if it still exists. `write` is moved into the handler because the parameter ends with this
    // call.
    slider.onChange = [write = std::move(write), shown](float value) {
        write(value);
        if (shown) shown->SetText(std::to_string(std::lround(value * 100)) + "%");
    };
}

// A switch that says "On" or "Off", and what it is for beside it.
void SwitchCell(Object& root, int column, int row, const char* name, bool (*read)(),
                void (*write)(bool)) {
    // Both indexes go into the tables unchecked: the column must be 0 or 1 and the row 0 to 2.
    const float x = kSwitchColumnsX[column];
    const float y = kSwitchRowsY[row];
    // A button is placed by its centre, so half its width is added to the column's left edge.
    UiButton& button = UiKit::PlainButton(root, std::string(name) + "Switch",
                                          {x + kSwitchSize.x / 2, y}, kSwitchSize, "", kLayer);
    auto& toggle = button.object().AddComponent<SettingSwitch>();
    toggle.read = read;
    toggle.write = write;
    // The plain button's own label carries the state in words.
    toggle.stateText = button.object().GetComponentInChildren<UiText>();
    UiKit::Label(root, std::string(name) + "Name", {x + kSwitchSize.x + 0.2f, y}, name, 0.26f,
                 UiPalette::kText, kLayer, TextAlign::Left);
}

// The setting is saved first because ApplyVolume is not given the value. With no music in the
// engine the setting is still kept.
void MusicVolumeChanged(Engine& engine, float value) {
    PlayerSettings::SetMusicVolume(value);
    if (Music* music = Music::Of(engine)) music->ApplyVolume();
}

// SwitchCell takes a plain function without arguments, while the aim guide setting depends on the
// level. This bridges the two and looks up the current level at each call.
bool AimGuideNow() {
    return PlayerSettings::AimGuide(Progress::GetCurrentLevel());
}
Template QuitGame() {
    return {"QuitGameDialog", [](Object& root) {
                auto& d = Frame<QuitGameDialog>(root, "Leaving already?",
                                                "Your progress is saved. Quit Chainshot?");
                Answers(d, "Quit", "Stay");
            }};
}

Template PromotionQuit() {
    return {"PromotionQuitDialog", [](Object& root) {
                auto& d = Frame<PromotionQuitDialog>(root, "Leaving already?", "");
                // The banner would cover the other game's picture.
                d.showsBanner = false;
                // The picture starts out with the panel image; the dialog gets its object so that
                // it can put the real one in.
                auto& feature = UiKit::Picture(
                    root, "Feature", {0, 0.6f},
                    {PromotionQuitDialog::kFeatureMaxWidth, PromotionQuitDialog::kFeatureMaxHeight},
                    "panel", kLayer);
                feature.outline = 0.03f;
                feature.outlineColor = UiPalette::kGold.WithAlpha(150);
                d.feature = &feature.object();
                auto& box = UiKit::Shape(root, "MessageBox", {0, -0.6f}, {4.f, 0.5f},
                                         UiPalette::kGold.WithAlpha(60), 0.22f, kLayer);
                // Attached to the box, so its position is relative to the box and not to the
                // panel.
                auto& text = UiKit::Label(box.object(), "PromoteMessage", {0, 0}, "", 0.26f,
                                          UiPalette::kText, kLayer);
                text.maxWidth = 5.5f;
                d.promoteMessage = &text.object();
                auto& install = UiKit::MainButton(root, "Install", {0, -1.25f}, {2.8f, 0.62f},
                                                  "Get it now", kLayer);
                d.installButton = &install.object();
                Ref<PromotionQuitDialog> self(&d);
                install.onClick.Subscribe([self] {
                    if (self) self->OnInstallClick();
                });
                // The answers sit lower than usual to clear the install button: that one ends at
                // -1.56 and these begin at -1.62. Quit is plain here because the main style
                // belongs to installing.
                Answers(d, "Quit", "Stay", -1.98f, false);
            }};
}

Template Settings() {
    return {
        "SettingsDialog", [](Object& root) {
            auto& d = Frame<OkDialog>(root, "Settings", "", kSettingsSize);
            // Its rows fill the middle, where the banner would sit.
            d.showsBanner = false;
            using P = PlayerSettings;
            // The handler keeps this plain pointer with no check, so it relies on the engine
            // outliving the dialog.
            Engine* engine = &root.GetEngine();
            VolumeRow<MusicToggle>(root, kVolumeRowsY[0], "icon_music", "Music", P::MusicVolume,
                                   [engine](float value) { MusicVolumeChanged(*engine, value); });
            // Effects write straight to the setter, while music above needs the extra step that
            // applies the volume to what is playing.
            VolumeRow<SoundToggle>(root, kVolumeRowsY[1], "icon_sound", "Effects", P::EffectsVolume,
                                   P::SetEffectsVolume);
            // The numbers are column, then row, so the calls fill the grid from left to right and
            // top to bottom.
            SwitchCell(root, 0, 0, "Full screen", P::Fullscreen, P::SetFullscreen);
            SwitchCell(root, 1, 0, "Relaxed speed (75%)", P::RelaxedSpeed, P::SetRelaxedSpeed);
            SwitchCell(root, 0, 1, "Aim guide", AimGuideNow, P::SetAimGuide);
            SwitchCell(root, 1, 1, "High-contrast balls", P::HighContrastBalls,
                       P::SetHighContrastBalls);
            SwitchCell(root, 0, 2, "Reduced flashing", P::ReducedFlashing, P::SetReducedFlashing);
            SwitchCell(root, 1, 2, "Share usage data", P::Analytics, P::SetAnalytics);
            OkButton(d, "Done", kSettingsButtonsY);
        }};
}

Template YesNo() {
    // Title and message are empty because this dialog serves many questions and its texts come
    // with each one. Frame's returned reference stays good, as the component belongs to the root.
    return {"YesNoDialog",
            [](Object& root) { Answers(Frame<YesNoDialog>(root, "", ""), "Yes", "No"); }};
}

Template Ok() {
    return {"OkDialog", [](Object& root) { OkButton(Frame<OkDialog>(root, "", ""), "OK"); }};
}

Template Rate() {
    return {"RateDialog", [](Object& root) {
                auto& d =
                    Frame<RateDialog>(root, "Enjoying Chainshot?",
                                      "A rating in the store helps a lot and takes a moment.");
                // Only a decoration: when the banner comes it covers the row whole.
                for (int i = 0; i < 5; ++i) {
                    // Centres five stars on the panel: x runs -1.24, -0.62, 0, 0.62, 1.24, with
                    // 0.1 between neighbours. The middle one is raised by 0.08.
                    float x = (i - 2) * 0.62f;
                    UiKit::Picture(root, "Star", {x, i == 2 ? 0.08f : 0.f}, {0.52f, 0.52f}, "star",
                                   kLayer);
                }
                Answers(d, "Rate now", "Later");
            }};
}

}  // namespace

namespace ShellDialogs {

// Fills the controller's slots with templates only; no widget is made until a builder is run. A
// dialog missing here would leave its slot without a template, which callers such as the pause
// dialog's replay button check for.
void Register(DialogController& dialogs) {
    dialogs.Register(DialogSlot::QuitGame, QuitGame());
    dialogs.Register(DialogSlot::PromotionQuit, PromotionQuit());
    dialogs.Register(DialogSlot::Settings, Settings());
    dialogs.Register(DialogSlot::YesNo, YesNo());
    dialogs.Register(DialogSlot::Ok, Ok());
    dialogs.Register(DialogSlot::Rate, Rate());
}

}  // namespace ShellDialogs
