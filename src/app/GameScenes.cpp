#include "GameScenes.h"

#include "content/ContentDir.h"
#include "content/art/ArtLibrary.h"
#include "content/audio/SoundBank.h"
#include "content/level/LevelScene.h"
#include "content/scenes/ShellScenes.h"
#include "content/services/PersistentServices.h"
#include "platform/Engine.h"

namespace GameScenes {
void Register(Engine& engine, Render& render, Audio& audio, const Choices& choices) {
    if (choices.withArtAndSound) {
        ArtLibrary::AddTo(render);
        PersistentServices::SetAudioClips(SoundBank::Load(audio));
    }
    RegisterShellScenes(engine, {.levelsDirectory = ContentDir() + "/levels",
                                 .services = PersistentServices::Get()});
    LevelSceneSettings level;
    level.levelsDirectory = ContentDir() + "/levels";
    level.bot = choices.bot;
    level.guides = choices.guides;
    level.services = PersistentServices::Get();
    RegisterLevelScene(engine, level);
}
}  // namespace GameScenes
