// Draws the board's piece and panel sprites from their description:
//   threematch_boardart --in <BoardArt.txt> --out <folder> [--preview <folder>]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "ArtBook.h"
#include "AtlasWriter.h"
#include "PanelArt.h"
#include "PieceArt.h"

namespace {

// At 128 pixels a cell this gives about 177.8 pixels per unit, so a sprite one cell wide measures
// 0.72 units.
constexpr float kCellUnits = 0.72f;  // a board cell's world size

// Returns the exit code 1 so that main can report and leave in one statement; wrong usage exits
// with 2.
int Fail(const std::string& why) {
    std::fprintf(stderr, "threematch_boardart: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> opts;
    for (int i = 1; i + 1 < argc; i += 2)
        opts[argv[i]] = argv[i + 1];
    // Options come in pairs after the program name, so a valid argc is odd. Unknown options are
    // stored but ignored, and a repeated one keeps its last value.
    if (argc % 2 == 0 || !opts.count("--in") || !opts.count("--out")) {
        std::fprintf(stderr,
                     "usage: threematch_boardart --in <BoardArt.txt> --out <folder> [--preview <folder>]\n");
        return 2;
    }
    std::ifstream in(opts["--in"], std::ios::binary);
    if (!in)
        return Fail("cannot read " + opts["--in"]);
    std::stringstream text;
    text << in.rdbuf();

    boardart::ArtBook book;
    std::string error;
    if (!boardart::ArtBook::Parse(text.str(), book, error))
        return Fail(opts["--in"] + ": " + error);

    boardart::DrawerTable drawers;
    boardart::AddPieceDrawers(drawers);
    boardart::AddPanelDrawers(drawers);

    const float ppu = static_cast<float>(book.context.cell) / kCellUnits;
    std::map<std::string, boardart::AtlasWriter> atlases;
    // emplace leaves an existing entry alone, so an atlas named twice in the description still
    // gets a single writer.
    for (const std::string& name : book.atlases)
        atlases.emplace(name, boardart::AtlasWriter(ppu));
    // All sprites are drawn before the first atlas is written, so a bad description line ends the
    // run with the earlier output untouched.
    for (const boardart::SpriteDef& def : book.sprites) {
        const auto drawer = drawers.find(def.drawer);
        const std::string where = opts["--in"] + ": line " + std::to_string(def.line) + ": " + def.name;
        if (drawer == drawers.end())
            return Fail(where + ": unknown drawer '" + def.drawer + "'");
        // Drawers report bad arguments by throwing; catching here adds the file, line and sprite
        // name to the message.
        try {
            boardart::Image image = drawer->second(book.context, def.args);
            if (!image.HasInk())
                return Fail(where + ": drew nothing");
            atlases.at(def.atlas).Add(def.name, std::move(image));
        } catch (const std::exception& e) {
            return Fail(where + ": " + e.what());
        }
    }
    const std::filesystem::path out = opts["--out"];
    // The map yields atlases sorted by name, not in description order. Within an atlas, sprites
    // keep the order of the description.
    for (const auto& [name, atlas] : atlases) {
        const std::filesystem::path preview =
            opts.count("--preview") ? std::filesystem::path(opts["--preview"]) / (name + "_preview.png")
                                    : std::filesystem::path();
        if (!atlas.Write(out / name, preview, error))
            return Fail(error);
    }
    return 0;
}
