/*
 * Saves one fixture level under several numbers, so the level number, and in the last case the
 * file's own background, decide what is expected. Each case builds a scene from a fresh directory,
 * checks the picture, then adds a music player and lets it run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "chain/level/LevelBackground.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/store/TempDir.h"
#include "play/level/LevelFixture.h"
#include "shell/navigation/Chapters.h"
#include "shell/sound/Music.h"

namespace {
// Fixture level 1 saved as level `number`, with its own background taken out unless `quad`
// names one.
void WriteLevel(const TempDir& dir, int number, const std::string& quad) {
    std::ifstream in(LevelFixture::FixtureLevels() + "/Level_1.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    const size_t at = json.find("\"quad\"");
    ASSERT_NE(at, std::string::npos);
    const size_t end = json.find(',', at);
    // The cut runs from the key through the comma after its value, so that value may hold no comma
    // itself. A quad of 4 puts back the key, 4 and a comma, which keeps the JSON well formed.
    json.replace(at, end - at + 1, quad.empty() ? "" : "\"quad\": " + quad + ",");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // fixture loads it.
    std::ofstream(dir.File("Level_" + std::to_string(number) + ".json")) << json;
}

struct Case {
    int level;
    std::string quad;
    int background;
};
}  // namespace

// A level shows its chapter's background and plays its chapter's track, unless its file
// names a background of its own.
TEST(LevelChapter, ALevelLooksAndSoundsLikeItsChapter) {
    const Case cases[] = {{3, "", Chapters::Get(1).background},
                          {25, "", Chapters::Get(3).background},
                          {58, "", Chapters::Get(6).background},
                          {25, "4", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        TempDir dir;
        WriteLevel(dir, c.level, c.quad);
        LevelFixture f(c.level, dir.path());
        auto* background = f.engine().scene().FindComponent<LevelBackground>();
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->picture, TextureId::Named("bg_" + std::to_string(c.background)));

        auto& music = f.engine().scene().CreateObject("Music").AddComponent<Music>();
        for (int t = 0; t < Music::kTypeCount; ++t) {
            music.musicClips.push_back(t);
        }
        f.RunFor(2.0f);
        // The track follows the level number even where the file names its own background.
        EXPECT_EQ(music.currentType, Chapters::ForLevel(c.level).music);
    }
}
