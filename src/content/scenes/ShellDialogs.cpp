#include "content/scenes/ShellDialogs.h"

#include "content/scenes/UiKit.h"
#include "platform/Object.h"
#include "shell/ButtonMusicToggle.h"
#include "shell/ButtonSoundToggle.h"
#include "shell/DialogType.h"
#include "shell/OkDialog.h"
#include "shell/QuitGameDialog.h"
#include "shell/RateDialog.h"
#include "shell/UiButton.h"
#include "shell/UiImage.h"
#include "shell/UiPalette.h"
#include "shell/UiText.h"

namespace {
constexpr int kLayer = UiLayers::kDialog;
// The message sits above the band of the banner that comes with dialogs, the answers below
// it, so the player reads the question whether or not an ad is showing.
constexpr Vec3 kPanelSize{6.2f, 5.1f};
constexpr float kTitleY = 1.98f;
constexpr float kMessageY = 1.06f;
constexpr Vec3 kButtonSize{2.1f, 0.72f};
constexpr float kButtonsY = -1.5f;

// The panel, its title and its message; `D` is the dialog's behaviour.
template <class D>
D& Frame(Object& root, const char* title, const char* message) {
    auto& dialog = root.AddComponent<D>();
    auto& panel = UiKit::Picture(root, "Panel", {}, kPanelSize, "panel", kLayer);
    panel.blocksPointer = true;  // taps on the panel stay on the panel
    UiKit::Shape(root, "TitleBand", {0, kTitleY - 0.36f}, {kPanelSize.x - 0.5f, 0.02f},
                 UiPalette::kGold.WithAlpha(120), 0, kLayer);
    auto& titleText =
        UiKit::Label(root, "Title", {0, kTitleY}, title, 0.42f, UiPalette::kGold, kLayer);
    titleText.shadow = true;
    auto& messageText =
        UiKit::Label(root, "Message", {0, kMessageY}, message, 0.28f, UiPalette::kText, kLayer);
    messageText.maxWidth = kPanelSize.x - 0.9f;
    dialog.title = &titleText.object();
    dialog.message = &messageText.object();
    return dialog;
}

// Yes on the right in the warm colour, no on the left.
void Answers(YesNoDialog& dialog, const char* yes, const char* no) {
    Object& root = dialog.object();
    auto& yesButton = UiKit::MainButton(root, "Yes", {1.25f, kButtonsY}, kButtonSize, yes, kLayer);
    auto& noButton = UiKit::PlainButton(root, "No", {-1.25f, kButtonsY}, kButtonSize, no, kLayer);
    Ref<YesNoDialog> d(&dialog);
    yesButton.onClick.Subscribe([d] {
        if (d) d->OnYesClick();
    });
    noButton.onClick.Subscribe([d] {
        if (d) d->OnNoClick();
    });
}

void OkButton(OkDialog& dialog, const char* text) {
    auto& ok = UiKit::MainButton(dialog.object(), "Ok", {0, kButtonsY}, kButtonSize, text, kLayer);
    Ref<OkDialog> d(&dialog);
    ok.onClick.Subscribe([d] {
        if (d) d->OnOkClick();
    });
}

// One row of the settings dialog: icon, name, and the toggle.
template <class Toggle>
void SettingRow(Object& root, float y, const char* icon, const char* name) {
    UiKit::Picture(root, std::string(name) + "Icon", {-1.9f, y}, {0.5f, 0.5f}, icon, kLayer,
                   UiPalette::kTextDim);
    UiKit::Label(root, std::string(name) + "Name", {-1.45f, y}, name, 0.34f, UiPalette::kText,
                 kLayer, TextAlign::Left);
    UiButton& button =
        UiKit::IconButton(root, std::string(name) + "Toggle", {1.8f, y}, 0.78f, icon, kLayer);
    auto& toggle = button.object().AddComponent<Toggle>();
    toggle.offMark = &UiKit::OffMark(button, kLayer);
}
}  // namespace

namespace ShellDialogs {

Template QuitGame() {
    return {"QuitGameDialog", [](Object& root) {
                auto& d = Frame<QuitGameDialog>(root, "Leaving already?",
                                                "Your progress is saved. Quit Chainshot?");
                Answers(d, "Quit", "Stay");
            }};
}

Template Settings() {
    return {"SettingsDialog", [](Object& root) {
                auto& d = Frame<OkDialog>(root, "Settings", "");
                // Its rows fill the middle, where the banner would sit.
                d.showsBanner = false;
                SettingRow<ButtonMusicToggle>(root, 0.85f, "icon_music", "Music");
                SettingRow<ButtonSoundToggle>(root, -0.15f, "icon_sound", "Sound");
                OkButton(d, "Done");
            }};
}

Template YesNo() {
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
                    float x = (i - 2) * 0.62f;
                    UiKit::Picture(root, "Star", {x, i == 2 ? 0.08f : 0.f}, {0.52f, 0.52f}, "star",
                                   kLayer);
                }
                Answers(d, "Rate now", "Later");
            }};
}

std::vector<Template> Templates() {
    std::vector<Template> slots(static_cast<size_t>(DialogType::Rate) + 1);
    slots[static_cast<size_t>(DialogType::QuitGame)] = QuitGame();
    slots[static_cast<size_t>(DialogType::Settings)] = Settings();
    slots[static_cast<size_t>(DialogType::YesNo)] = YesNo();
    slots[static_cast<size_t>(DialogType::Ok)] = Ok();
    slots[static_cast<size_t>(DialogType::Rate)] = Rate();
    return slots;
}

}  // namespace ShellDialogs
