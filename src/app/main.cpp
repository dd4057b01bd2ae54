#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameApp.h"
#include "chain/LevelValidator.h"
#include "content/ContentDir.h"

int main(int argc, char** argv) {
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
    if (options.validateLevelsDir) {
        std::string dir = options.validateLevelsDir->empty() ? ContentDir() + "/levels"
                                                             : *options.validateLevelsDir;
        return ValidateLevelsDirectory(dir, std::cout);
    }
    return GameApp(options).Run();
}
