#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chain/level/LevelLoader.h"

// Any text must give a level or a list of problems: no crash, no hang, no undefined behaviour.
// A level that loads must also be one play can take without further checks.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LevelLoadResult result = LevelLoader::Parse(text, "fuzz.json");
    if (result && (result.definition->waves.empty() || result.definition->paths.empty())) {
        __builtin_trap();
    }
    return 0;
}
