#include "app/GameScenes.h"

#include <chrono>
#include <memory>

#include "art/ArtWorkshop.h"
#include "platform/Engine.h"
#include "platform/Render.h"
#include "scenes/level/LevelScene.h"
#include "scenes/services/PersistentServices.h"
#include "scenes/shell/ShellScenes.h"
#include "shell/core/ContentDir.h"
#include "sounds/SoundBank.h"
#include "tools/runners/LevelRunner.h"

namespace GameScenes {
namespace {
// How long handing finished pictures to the renderer may take of a frame.
constexpr std::chrono::microseconds kDeliveryPerFrame{2000};

void ConnectArt(Engine& engine, Render& render, ArtWorkshop& art) {
    render.onMissingTexture = [&render, &art](TextureId id) { art.Supply(render, id); };
    render.onArtWanted = [&art](const std::string& family) { art.Prepare(family); };
    auto lastScene = std::make_shared<int>(-1);
    engine.AddFrameStartHook([&engine, &render, &art, lastScene] {
        // A screen of another kind shows other backgrounds: the old ones are given back, and
        // the new screen asks for its own as it draws.
        if (engine.SceneIndex() != *lastScene) {
            if (*lastScene >= 0) art.ReleaseOnDemand(render);
            *lastScene = engine.SceneIndex();
        }
        art.Deliver(render, kDeliveryPerFrame);
    });
}
}  // namespace

void Register(Engine& engine, Render& render, Audio& audio, const Choices& choices) {
    AudioClips clips;
    if (choices.art) {
        ConnectArt(engine, render, *choices.art);
        clips = SoundBank::Load(audio);
    }
    const Template services = PersistentServices::Get(std::move(clips));
    RegisterShellScenes(engine, {.levelsDirectory = ContentDir() + "/levels",
                                 .services = services,
                                 .dataDirectory = choices.dataDirectory});
    LevelSceneSettings level;
    level.levelsDirectory = ContentDir() + "/levels";
    if (choices.bot) {
        level.addPlayer = [skill = choices.botSkill, seed = choices.seed](Scene& scene) {
            LevelRunner::AddBot(scene, skill, seed);
        };
    }
    level.guides = choices.guides;
    level.firstUseGuides = choices.guides;
    level.services = services;
    RegisterLevelScene(engine, level);
}
}  // namespace GameScenes
