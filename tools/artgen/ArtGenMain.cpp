// Draws the generated art into atlases: threematch_artgen --out <folder>.
#include <cstdio>
#include <cstring>
#include <string>

#include "EffectArt.h"
#include "HudArt.h"
#include "MapArt.h"
#include "StageArt.h"
#include "TitleArt.h"
#include "WindowArt.h"

int main(int argc, char** argv) {
    // Wrong usage ends with 2 and a failed write with 1, so a calling script can tell them apart.
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::fprintf(stderr, "usage: threematch_artgen --out <folder>\n");
        return 2;
    }
    const std::filesystem::path out = argv[2];
    std::string error;
    // The chain stops at the first Write that returns false, so error holds that atlas's reason.
    // Atlases before it are already on disk, and those after it are not even drawn.
    if (!artgen::MakeLogoAtlas().Write(out / "Logo", error) ||
        !artgen::MakeTitleAtlas().Write(out / "Title", error) ||
        !artgen::MakeStageAtlas().Write(out / "Stage", error) ||
        !artgen::MakeWindowAtlas().Write(out / "Windows", error) ||
        !artgen::MakeMapAtlas().Write(out / "Map", error) ||
        !artgen::MakeHudAtlas().Write(out / "Hud", error) ||
        !artgen::MakeEffectAtlas().Write(out / "Effects", error)) {
        std::fprintf(stderr, "threematch_artgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
