#include <malloc.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "shell/core/ContentDir.h"
#include "tools/validator/LevelValidator.h"

int main(int argc, char** argv) {
    // Pictures, sounds and the driver's textures are large blocks made and freed as screens
    // change: they always get pages of their own, which go back to the system when freed,
    // instead of being kept by the allocator once a large block has been freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::vector<std::string> args(argv + 1, argv + argc);
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "chainshot: %s\n%s", parsed.error.c_str(), Usage());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(VersionLine(), stdout);
        return 0;
    }
    if (options.validateLevelsDir) {
        std::string dir = options.validateLevelsDir->empty() ? ContentDir() + "/levels"
                                                             : *options.validateLevelsDir;
        return ValidateLevelsDirectory(dir, std::cout);
    }
    return GameApp(options).Run();
}
