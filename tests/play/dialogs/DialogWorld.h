#pragma once
#include <string>

#include "chain/level/GameState.h"
#include "platform/EngineFixture.h"
#include "platform/Object.h"
#include "play/dialogs/CompleteDialog.h"
#include "play/dialogs/PauseDialog.h"
#include "play/dialogs/VideoBack.h"
#include "shell/core/Toast.h"
#include "shell/dialogs/DialogController.h"
#include "shell/prefs/CPlayerPrefs.h"
#include "shell/ui/TButton.h"

// A headless scene with a dialog controller whose slots hold bare level dialogs (no art), a
// toast, and fresh preferences and play state.
struct DialogWorld : EngineFixture {
    DialogController* dialogs = nullptr;
    Toast* toast = nullptr;

    DialogWorld() {
        // Leaving for the map or replaying lands in an empty scene.
        engine.RegisterScene(1, [](Scene&) {});
        CPlayerPrefs::DeleteAll();
        GameState::Init();
        GameState::pauseGame = false;
        toast = &scene().CreateObject("Toast").AddComponent<Toast>();
        dialogs = &scene().CreateObject("Dialogs").AddComponent<DialogController>();
        dialogs->baseDialogs.resize(10);
        Slot(DialogType::Pause) = {"Pause", [](Object& o) {
                                       auto& pause = o.AddComponent<PauseDialog>();
                                       pause.music = &Switch(o, "Music");
                                       pause.sound = &Switch(o, "Sound");
                                   }};
        Slot(DialogType::PromoteQuit) = {"VideoBack",
                                         [](Object& o) { o.AddComponent<VideoBack>(); }};
        Slot(DialogType::Complete) = {"Complete",
                                      [](Object& o) { o.AddComponent<CompleteDialog>(); }};
    }
    ~DialogWorld() { GameState::pauseGame = false; }

    Template& Slot(DialogType type) { return dialogs->baseDialogs[static_cast<size_t>(type)]; }

    static TButton& Switch(Object& dialog, const std::string& name) {
        Object& o = dialog.GetScene().CreateObject(name, &dialog);
        return o.AddComponent<TButton>();
    }

    template <class T>
    T& Open(DialogType type) {
        dialogs->ShowDialog(type, DialogShow::REPLACE_CURRENT);
        return *dynamic_cast<T*>(dialogs->current.Get());
    }

    void RunFor(float seconds) { engine.RunFor(seconds); }
    void PressBack() {
        engine.input().BackPressed();
        engine.Step();
    }
};
