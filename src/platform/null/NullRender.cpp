/*
 * Answers every screenshot request with a logged error and false.
 */
#include "platform/null/NullRender.h"

#include "platform/Log.h"

bool NullRender::SaveScreenshot(const std::string& path) {
    Log::Error("Cannot save " + path + ": the headless renderer draws nothing");
    return false;
}
