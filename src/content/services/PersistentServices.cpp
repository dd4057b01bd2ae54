/*
 * Keeps one set of audio clips for the program and describes, as a template, the object that
 * carries the music, sound, fader and ad components.
 */
#include "PersistentServices.h"

#include "platform/Object.h"
#include "services/AdmobController.h"
#include "shell/DonotDestroyOnLoad.h"
#include "shell/Music.h"
#include "shell/ScreenFader.h"
#include "shell/Sound.h"

namespace {
// A function-local static is built on first use, so callers don't depend on initialisation order
// between source files.
AudioClips& Clips() {
    static AudioClips clips;
    return clips;
}
}  // namespace

namespace PersistentServices {
void SetAudioClips(AudioClips clips) {
    Clips() = std::move(clips);
}

Template Get() {
    // The clips are read when this function runs, not when Get is called, so they must be set
    // before the object is built.
    return Template{"DonotDestroyOnLoad", [](Object& o) {
                        o.AddComponent<DonotDestroyOnLoad>();
                        Clips().AssignTo(o.AddComponent<Sound>());
                        Clips().AssignTo(o.AddComponent<Music>());
                        o.AddComponent<ScreenFader>();
                        o.AddComponent<AdmobController>();
                    }};
}
}  // namespace PersistentServices
