#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "shell/core/Multicast.h"
#include "shell/dialogs/Dialog.h"
#include "shell/dialogs/DialogShow.h"
#include "shell/dialogs/DialogSlot.h"

// The scene's dialog manager: creates dialogs from the scene's templates, remembers the one in
// front and keeps a stack of open dialogs, so that closing one can bring back the one below.
class DialogController : public Component {
public:
    // The scene's dialog manager, or null in a scene without dialogs.
    static DialogController* In(const Scene& scene) {
        return scene.FindComponent<DialogController>();
    }

    // Raised whenever this controller shows a dialog, and when its last one has closed.
    Multicast<> onDialogsOpened;
    Multicast<> onDialogsClosed;

    Ref<Dialog> current;
    // Top = most recent.
    std::vector<Ref<Dialog>> dialogs;

    // Puts the template into its slot. A slot keeps its first template: a second one, an
    // empty one or a slot outside the table is refused and logged, so two families of dialogs
    // can never silently take each other's place.
    bool Register(DialogSlot slot, Template dialog);

    // A new dialog from the slot's template, not yet shown; null (logged) for an empty slot.
    Dialog* GetDialog(DialogSlot type);
    void ShowDialog(DialogSlot type);
    void ShowDialog(DialogSlot type, DialogShow option);
    void ShowDialog(Dialog* dialog, DialogShow option);
    void ShowYesNoDialog(const std::string& title, const std::string& content,
                         std::function<void()> onYesListener, std::function<void()> onNo,
                         DialogShow option);
    void ShowOkDialog(const std::string& title, const std::string& content,
                      std::function<void()> onOkListener, DialogShow option);
    void CloseCurrentDialog();
    void CloseDialog(DialogSlot type);
    bool IsDialogShowing() const;
    bool IsDialogShowing(DialogSlot type) const;
    bool HasTemplate(DialogSlot type) const;

private:
    std::array<Template, kDialogSlotCount> templates_{};

    void OnDialogClosed(Dialog& dialog);
    bool IsOnStack(const Dialog& dialog) const;
};
