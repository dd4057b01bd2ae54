// Paints the desktop icon at the usual sizes into an icon theme tree:
//   chainshot_icons OUTDIR   writes OUTDIR/NxN/apps/chainshot.png
// The build runs it, so the icon comes from the same painting code as the game's art.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/IconArt.h"
#include "platform/PngWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: chainshot_icons OUTDIR\n", stderr);
        return 2;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        std::string px = std::to_string(size);
        std::filesystem::path dir = std::filesystem::path(argv[1]) / (px + "x" + px) / "apps";
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error || !PngWriter::Save(IconArt::Paint(size), (dir / "chainshot.png").string())) {
            std::fprintf(stderr, "chainshot_icons: cannot write %s\n", dir.c_str());
            return 1;
        }
    }
    return 0;
}
