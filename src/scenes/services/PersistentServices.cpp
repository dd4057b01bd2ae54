/*
 * Describes the long-lived services object as a recipe: the template holds a setup function that
 * adds the components when an object is made from it.
 */
#include "scenes/services/PersistentServices.h"

#include "platform/Object.h"
#include "services/ads/AdController.h"
#include "shell/core/ScreenFader.h"
#include "shell/navigation/PersistentObject.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

namespace PersistentServices {
Template Get(AudioClips clips) {
    // The clips move into the closure by value, so the template stays usable after Get returns.
    return Template{"DonotDestroyOnLoad", [clips = std::move(clips)](Object& o) {
                        o.AddComponent<PersistentObject>();
                        clips.AssignTo(o.AddComponent<Sound>());
                        clips.AssignTo(o.AddComponent<Music>());
                        o.AddComponent<ScreenFader>();
                        o.AddComponent<AdController>();
                    }};
}
}  // namespace PersistentServices
