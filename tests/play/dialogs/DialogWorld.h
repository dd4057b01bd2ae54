#pragma once
#include <string>

#include "chain/level/GameState.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "play/dialogs/ContinueOfferDialog.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/ResultDialog.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/Preferences.h"
#include "shell/ui/ToggleButton.h"

// A headless scene with a dialog controller whose slots hold bare level dialogs (no art), a
// toast, and fresh preferences and play state.
struct DialogWorld : EngineFixture {
    DialogController* dialogs = nullptr;
    Toast* toast = nullptr;

    DialogWorld() {
        // Leaving for the map or replaying lands in an empty scene.
        engine.RegisterScene(1, [](Scene&) {});
        Preferences::DeleteAll();
        GameState::Init();
        GameState::pauseGame = false;
        toast = &scene().CreateObject("Toast").AddComponent<Toast>();
        dialogs = &scene().CreateObject("Dialogs").AddComponent<DialogController>();
        dialogs->baseDialogs.resize(10);
        Slot(DialogSlot::Pause) = {"Pause", [](Object& o) {
                                       auto& pause = o.AddComponent<PauseDialog>();
                                       pause.music = &Switch(o, "Music");
                                       pause.sound = &Switch(o, "Sound");
                                   }};
        Slot(DialogSlot::ContinueOffer) = {
            "VideoBack", [](Object& o) { o.AddComponent<ContinueOfferDialog>(); }};
        Slot(DialogSlot::Result) = {"Complete", [](Object& o) { o.AddComponent<ResultDialog>(); }};
    }
    ~DialogWorld() { GameState::pauseGame = false; }

    Template& Slot(DialogSlot type) { return dialogs->baseDialogs[static_cast<size_t>(type)]; }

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
