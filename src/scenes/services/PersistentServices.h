#pragma once
#include "platform/Template.h"
#include "shell/sound/AudioClips.h"

// The one object that lives for the whole run and carries music, sound, the screen fader and
// advertising. Every scene controller is handed this template and creates it when none exists.
namespace PersistentServices {
// `clips` are the ids the run's audio made at start-up; a run without sound leaves them empty
// and plays nothing.
Template Get(AudioClips clips = {});
}  // namespace PersistentServices
