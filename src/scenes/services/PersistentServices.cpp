#include "scenes/services/PersistentServices.h"

#include "platform/Object.h"
#include "services/ads/AdController.h"
#include "shell/core/ScreenFader.h"
#include "shell/navigation/PersistentObject.h"
#include "shell/sound/Music.h"
#include "shell/sound/Sound.h"

namespace {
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
    return Template{"DonotDestroyOnLoad", [](Object& o) {
                        o.AddComponent<PersistentObject>();
                        Clips().AssignTo(o.AddComponent<Sound>());
                        Clips().AssignTo(o.AddComponent<Music>());
                        o.AddComponent<ScreenFader>();
                        o.AddComponent<AdController>();
                    }};
}
}  // namespace PersistentServices
