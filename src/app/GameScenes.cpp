#include "GameScenes.h"

#include "chain/ChainScene.h"
#include "chain/LevelLoader.h"
#include "content/ContentDir.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "shell/LevelController.h"
#include "shell/UICamera.h"

namespace {
// Shown on the home screen until the menus exist.
struct TitleCard : Component {
    void Draw(DrawList& out) const override {
        out.Sprite(TextureId::Named("bg_0"), {0, 0, 5}, {11.36f, 6.4f}, 0, Color(255, 255, 255), 0);
        out.Text("Chainshot", {0, 0.4f, 0}, 1.1f, Color(250, 236, 200), TextAlign::Center, 100);
        out.Text("marbles, chains and combos", {0, -0.6f, 0}, 0.32f, Color(170, 200, 220), TextAlign::Center, 100);
    }
};

void BuildHome(Scene& scene) {
    scene.CreateObject("UICamera").AddComponent<UICamera>();
    scene.CreateObject("Title").AddComponent<TitleCard>();
}

void BuildLevel(Scene& scene) {
    scene.CreateObject("UICamera").AddComponent<UICamera>();
    int level = LevelController::GetCurrentLevel();
    LevelLoadResult loaded = LevelLoader::Load(level, ContentDir() + "/levels");
    if (!loaded) {
        for (const std::string& e : loaded.errors) Log::Error(e);
        return;
    }
    ChainScene::Build(scene, *loaded.attacks);
}
}  // namespace

namespace GameScenes {
void Register(Engine& engine, Render&, Audio&, bool) {
    engine.RegisterScene(kHome, BuildHome);
    engine.RegisterScene(kLevel, BuildLevel);
}
}  // namespace GameScenes
