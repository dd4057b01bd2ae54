#include "GameScenes.h"

#include "content/ContentDir.h"
#include "content/level/LevelScene.h"
#include "platform/DrawList.h"
#include "platform/Engine.h"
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

}  // namespace

namespace GameScenes {
void Register(Engine& engine, Render&, Audio&, const Choices& choices) {
    engine.RegisterScene(kHome, BuildHome);
    LevelSceneSettings level;
    level.levelsDirectory = ContentDir() + "/levels";
    level.bot = choices.bot;
    RegisterLevelScene(engine, level);
}
}  // namespace GameScenes
