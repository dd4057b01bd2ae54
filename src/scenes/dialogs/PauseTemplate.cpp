/*
 * Describes the pause dialog as a template: a name and a builder that fills an empty root. The
 * builder adds PauseDialog first, then the card, the switches and the buttons, and stores pointers
 * to the title and the two switches in the component. Clicks go back to the dialog through a Ref,
 * so a click after its destruction does nothing.
 */
#include "platform/Object.h"
#include "play/dialogs/PauseDialog.h"
#include "scenes/dialogs/DialogPanel.h"
#include "scenes/dialogs/LevelDialogs.h"
#include "scenes/shell/UiKit.h"
#include "shell/dialogs/DialogController.h"
#include "shell/navigation/ReplayButton.h"
#include "shell/sound/UiSound.h"
#include "shell/ui/ToggleButton.h"
#include "shell/ui/UiButton.h"
#include "shell/ui/UiLayers.h"
#include "shell/ui/UiPalette.h"
#include "shell/ui/UiText.h"

namespace LevelDialogs {

namespace {
constexpr int kLayer = UiLayers::kDialog;
constexpr Vec3 kCardSize{5.4f, DialogPanel::kCardHeight, 0};

// The caption is a child of the card and sits 0.7 below the button, so it does not follow if the
// button is moved or hidden later.
UiButton& WellButton(Object& card, const std::string& name, Vec3 at, const char* icon) {
    UiButton& body = UiKit::IconButton(card, name, at, 0.9f, icon, kLayer);
    UiKit::Label(card, name + "Label", at + Vec3(0, -0.7f, 0), name, 0.26f, UiPalette::kTextDim,
                 kLayer);
    return body;
}

ToggleButton& SettingSwitch(Object& card, const std::string& name, Vec3 at, const char* icon) {
    UiButton& body = WellButton(card, name, at, icon);
    auto& toggle = body.object().AddComponent<ToggleButton>();
    toggle.offMark = &UiKit::OffMark(body, kLayer);
    return toggle;
}

void Build(Object& root) {
    auto& pause = root.AddComponent<PauseDialog>();
    Object& card = DialogPanel::Card(root, kCardSize);
    pause.title =
        &DialogPanel::Ribbon(card, kCardSize.y, 3.2f, "Paused", UiPalette::kTeal).object();

    DialogPanel::Well(card, {0, 1.3f, 0}, {4.6f, 1.5f, 0});
    pause.music = &SettingSwitch(card, "Music", {-1.45f, 1.48f, 0}, "icon_music");
    pause.sound = &SettingSwitch(card, "Sound", {0, 1.48f, 0}, "icon_sound");
    // Captured by value in each handler below, since they outlive this function.
    Ref<PauseDialog> self(pause);
    UiButton& settings = WellButton(card, "Settings", {1.45f, 1.48f, 0}, "icon_settings");
    DialogPanel::OnClick(settings, [self] {
        if (self) self->OpenSettings();
    });

    UiButton& resume =
        UiKit::MainButton(card, "Continue", {0, -1.0f, 0}, {3.4f, 0.92f, 0}, "Continue", kLayer);
    // Continue answers "no" to leaving, and Map further down answers "yes".
    DialogPanel::OnClick(resume, [self] {
        if (self) self->OnNoClick();
    });
    UiButton& replay =
        UiKit::PlainButton(card, "Replay", {-0.95f, -2.04f, 0}, {1.6f, 0.72f, 0}, "Replay", kLayer);
    // Throwing the level away is asked about first; the question stacks over this dialog.
    DialogPanel::OnClick(replay, [self] {
        if (!self || !self->IsShowing()) return;
        DialogController* dialogs = DialogController::instance;
        // Without a way to ask the question, replay starts straight away.
        if (!dialogs || !dialogs->HasTemplate(DialogSlot::YesNo)) {
            self->ReplayClick();
            return;
        }
        UiSound::Click();
        dialogs->ShowYesNoDialog(
            ReplayButton::kConfirmTitle, ReplayButton::kConfirmMessage,
            [self] {
                // The answer comes after the click, so the pause dialog may be gone by then and is
                // tested again.
                if (self) self->ReplayClick();
            },
            nullptr, DialogShow::Stack);
    });
    UiButton& menu =
        UiKit::PlainButton(card, "Menu", {0.95f, -2.04f, 0}, {1.6f, 0.72f, 0}, "Map", kLayer);
    DialogPanel::OnClick(menu, [self] {
        if (self) self->OnYesClick();
    });
}
}  // namespace

// Building is put off until the controller runs the function.
Template PauseTemplate() {
    return {"PauseDialog", Build};
}

}  // namespace LevelDialogs
