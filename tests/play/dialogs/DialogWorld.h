#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/ResultDialog.h"
#include "shell/core/RunState.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/ToggleButton.h"

// A headless scene with a dialog controller whose slots hold bare level dialogs (no art), a
// toast, and fresh preferences. A test that brings its own dialog for a level
// slot names it in `ownSlots`, which stay empty for it to register.
struct DialogWorld : EngineFixture {
    DialogController* dialogs = nullptr;
    Toast* toast = nullptr;

    explicit DialogWorld(std::initializer_list<DialogSlot> ownSlots = {}) {
        // Leaving for the map or replaying lands in an empty scene.
        engine.RegisterScene(1, [](Scene&) {});
        Preferences::DeleteAll();
        toast = &scene().CreateObject("Toast").AddComponent<Toast>();
        dialogs = &scene().CreateObject("Dialogs").AddComponent<DialogController>();
        auto bare = [&](DialogSlot slot, Template dialog) {
            if (std::find(ownSlots.begin(), ownSlots.end(), slot) == ownSlots.end()) {
                dialogs->Register(slot, std::move(dialog));
            }
        };
        bare(DialogSlot::Pause, {"Pause", [](Object& o) {
                                     auto& pause = o.AddComponent<PauseDialog>();
                                     pause.music = &Switch(o, "Music");
                                     pause.sound = &Switch(o, "Sound");
                                 }});
        bare(DialogSlot::ContinueOffer,
             {"VideoBack", [](Object& o) { o.AddComponent<ContinueOfferDialog>(); }});
        bare(DialogSlot::Result, {"Complete", [](Object& o) { o.AddComponent<ResultDialog>(); }});
    }
    RunState& run() { return RunState::Of(engine); }

    static ToggleButton& Switch(Object& dialog, const std::string& name) {
        Object& o = dialog.GetScene().CreateObject(name, &dialog);
        return o.AddComponent<ToggleButton>();
    }

    template <class T>
    T& Open(DialogSlot type) {
        dialogs->ShowDialog(type, DialogShow::ReplaceCurrent);
        return *dynamic_cast<T*>(dialogs->current.Get());
    }

    void RunFor(float seconds) { engine.RunFor(seconds); }
    void PressBack() {
        engine.input().BackPressed();
        engine.Step();
    }
};
