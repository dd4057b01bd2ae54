/*
 * Creates dialogs from slot templates and tracks the open ones. ShowDialog settles what happens to
 * the dialog in front, makes the new one current, subscribes to its closing and pushes it on the
 * stack. When a dialog reports closed, OnDialogClosed takes it off and shows the topmost one left,
 * or raises onDialogsClosed when there is none to bring back. GetDialog creates without tracking,
 * so its result joins the stack when it is passed to ShowDialog.
 */
#include "shell/dialogs/DialogController.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/dialogs/OkDialog.h"
#include "shell/dialogs/YesNoDialog.h"

namespace {
bool IsGone(const Ref<Dialog>& d) {
    // A reference can still lead to a dialog whose object is already marked destroyed, so both
    // cases count as gone.
    return !d || d->object().IsDestroyed();
}

// The dialog as the kind the caller needs; a slot holding another kind is a content error,
// and the stray copy is removed rather than left on screen.
template <class T>
T* As(Dialog* made) {
    if (!made) return nullptr;
    auto* wanted = dynamic_cast<T*>(made);
    if (!wanted) {
        Log::Error("DialogController: the dialog in slot " +
                   std::to_string(static_cast<int>(made->dialogType)) +
                   " is not of the kind asked for");
        made->scene().Destroy(made->object());
    }
    return wanted;
}
}  // namespace

bool DialogController::Register(DialogSlot slot, Template dialog) {
    const auto index = static_cast<size_t>(slot);
    const std::string where = "DialogController: slot " + std::to_string(index);
    // The cast to size_t turns a negative slot into a huge index, so this one comparison catches
    // both ends.
    if (index >= templates_.size()) {
        Log::Error(where + " is outside the dialog table");
        return false;
    }
    if (!dialog) {
        Log::Error(where + " was given an empty template '" + dialog.name + "'");
        return false;
    }
    if (templates_[index]) {
        Log::Error(where + " already holds '" + templates_[index].name + "'; '" + dialog.name +
                   "' is refused");
        return false;
    }
    templates_[index] = std::move(dialog);
    return true;
}

bool DialogController::HasTemplate(DialogSlot type) const {
    auto index = static_cast<size_t>(type);
    return index < templates_.size() && static_cast<bool>(templates_[index]);
}

Dialog* DialogController::GetDialog(DialogSlot type) {
    if (!HasTemplate(type)) {
        Log::Error("DialogController: this scene has no dialog in slot " +
                   std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    const Template& base = templates_[static_cast<size_t>(type)];
    // The slot is written into the dialog before it wakes, as if stored in the template.
    Template stamped{base.name, [&base, type](Object& o) {
                         base.build(o);
                         // An object built without a Dialog passes through here unmarked and is
                         // rejected after Instantiate.
                         if (auto* d = o.GetComponent<Dialog>()) d->dialogType = type;
                     }};
    Object& copy = scene().Instantiate(stamped, {}, object().Rotation());
    auto* dialog = copy.GetComponent<Dialog>();
    if (!dialog) {
        Log::Error("DialogController: template '" + base.name + "' makes no dialog");
        // The useless copy is removed, and the null pointer below tells the caller that nothing
        // was made.
        scene().Destroy(copy);
    }
    return dialog;
}

void DialogController::ShowDialog(DialogSlot type) {
    ShowDialog(GetDialog(type), DialogShow::IfNoneShowing);
}

void DialogController::ShowDialog(DialogSlot type, DialogShow option) {
    ShowDialog(GetDialog(type), option);
}

bool DialogController::IsOnStack(const Dialog& dialog) const {
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [&](const Ref<Dialog>& d) { return d.Get() == &dialog; });
}

void DialogController::ShowDialog(Dialog* dialog, DialogShow option) {
    if (!dialog) return;
    Dialog* front = IsDialogShowing() ? current.Get() : nullptr;
    // Showing the dialog that is already in front skips the option, so it cannot close, hide or
    // discard itself.
    if (front && front != dialog) {
        switch (option) {
            case DialogShow::IfNoneShowing:
                // The caller's pointer must not be used after this, since the new dialog is
                // discarded.
                scene().Destroy(dialog->object());
                return;
            case DialogShow::ReplaceCurrent:
                // With a hiding animation the old dialog reports closed after current has moved
                // on, so OnDialogClosed then just takes it off the stack.
                front->Close();
                break;
            case DialogShow::Stack:
                front->Hide();
                break;
            case DialogShow::ShowPrevious:
            case DialogShow::OverCurrent:
                break;
        }
    }
    current = dialog;
    // A dialog already on the stack is never pushed or subscribed twice.
    if (option != DialogShow::ShowPrevious && !IsOnStack(*dialog)) {
        // A dialog may report its closing after this controller is gone, so the handler holds a
        // checked reference instead of a bare pointer.
        Ref<DialogController> self(this);
        dialog->onDialogClosed.Subscribe([self](Dialog& d) {
            if (self) self->OnDialogClosed(d);
        });
        dialogs.emplace_back(dialog);
    }
    // Undoes the deactivation by Hide when a stacked dialog comes back.
    if (!dialog->object().IsActiveSelf()) dialog->object().SetActive(true);
    dialog->Show();
    onDialogsOpened.Invoke();
}

void DialogController::OnDialogClosed(Dialog& dialog) {
    // Removing a closed dialog wherever it sits means a destroyed one is never shown again.
    std::erase_if(dialogs, [&](const Ref<Dialog>& d) { return d.Get() == &dialog || IsGone(d); });
    // A dialog that closes behind the front one leaves the front one as it is.
    if (current.Get() != &dialog) return;
    current.Reset();
    // Dialogs still finishing their own closing animation stay until they report, but are
    // not brought back.
    auto top = std::find_if(dialogs.rbegin(), dialogs.rend(),
                            [](const Ref<Dialog>& d) { return !d->IsClosing(); });
    // Gone entries were erased above, so the search can dereference each one. Dialogs still
    // closing may remain on the stack here; their later reports stop at the check against current.
    if (top == dialogs.rend()) {
        onDialogsClosed.Invoke();
        return;
    }
    // With A hidden, B still closing and C just closed, the search from the back passes over B and
    // brings back A.
    ShowDialog(top->Get(), DialogShow::ShowPrevious);
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       std::function<void()> onYesListener,
                                       std::function<void()> onNo, DialogShow option) {
    auto* dialog = As<YesNoDialog>(GetDialog(DialogSlot::YesNo));
    if (!dialog) return;
    // Texts and listeners are set before showing, because ShowDialog may discard the dialog under
    // IfNoneShowing.
    dialog->SetTitle(title);
    dialog->SetMessage(content);
    dialog->onYesClick = std::move(onYesListener);
    dialog->onNoClick = std::move(onNo);
    ShowDialog(dialog, option);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    std::function<void()> onOkListener, DialogShow option) {
    auto* dialog = As<OkDialog>(GetDialog(DialogSlot::Ok));
    if (!dialog) return;
    dialog->SetTitle(title);
    dialog->SetMessage(content);
    dialog->onOkClick = std::move(onOkListener);
    ShowDialog(dialog, option);
}

void DialogController::CloseCurrentDialog() {
    if (IsDialogShowing()) current->Close();
}

void DialogController::CloseDialog(DialogSlot type) {
    // Tests the front dialog alone; one of this type deeper in the stack stays open.
    if (IsDialogShowing(type)) current->Close();
}

bool DialogController::IsDialogShowing() const {
    // A dialog playing its hiding animation still counts as showing, because current is reset in
    // OnDialogClosed. A request with IfNoneShowing made in that time is discarded.
    return !IsGone(current);
}

bool DialogController::IsDialogShowing(DialogSlot type) const {
    return IsDialogShowing() && current->dialogType == type;
}
