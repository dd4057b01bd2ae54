/*
 * Plays a level to its end by stepping a LevelRun until it refuses, and builds the bot object that
 * LevelRun adds to the scene.
 */
#include "tools/runners/LevelRunner.h"

#include "boss/gadget/GadgetView.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "tools/bot/Bot.h"
#include "tools/runners/LevelRun.h"

Bot& LevelRunner::AddBot(Scene& scene, BotSkill skill, uint64_t seed) {
    auto& bot = scene.CreateObject("Bot").AddComponent<Bot>();
    // Captures the scene by reference; the bot is itself an object of that scene.
    bot.describeGadgets = [&scene](FieldView& view) { GadgetView::Describe(scene, view); };
    bot.SetSkill(skill, seed);
    return bot;
}

LevelRunner::Report LevelRunner::Run(Engine& engine, const Options& options) {
    LevelRun run(engine, options);
    while (run.Step()) {
    }
    return run.Report();
}
