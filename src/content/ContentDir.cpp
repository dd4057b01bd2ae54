/*
 * Picks the data folder on each call, treating an empty environment variable as unset.
 */
#include "ContentDir.h"

#include <cstdlib>

#ifndef CHAINSHOT_CONTENT_DIR
#define CHAINSHOT_CONTENT_DIR "content"
#endif

std::string ContentDir() {
    if (const char* env = std::getenv("CHAINSHOT_CONTENT"); env && *env) return env;
    return CHAINSHOT_CONTENT_DIR;
}
