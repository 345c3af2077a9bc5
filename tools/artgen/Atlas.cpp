/*
 * Collects named canvases and writes them as one PNG sheet with a JSON list of their places. Add
 * only stores; Write first measures the sheet, then copies the canvases and notes their
 * rectangles. Both passes have to step by the same heights and padding, or the sprites would not
 * fit the sheet.
 */
#include "Atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {

namespace {
constexpr int kPadding = 2;  // keeps bilinear sampling from bleeding between sprites
}

void Atlas::Add(std::string name, Canvas canvas, std::array<int, 4> border) {
    m_entries.push_back({std::move(name), std::move(canvas), border});
}

bool Atlas::Write(const std::filesystem::path& path, std::string& error) const {
    // Sprites stacked top to bottom: simple, and the art is few enough that space does not matter.
    int width = 0, height = kPadding;
    // Sprites 10 and 20 high give 2 + 12 + 22 = 36, with their tops at 2 and 14 in the second
    // pass.
    for (const Entry& e : m_entries) {
        width = std::max(width, e.canvas.Width() + 2 * kPadding);
        height += e.canvas.Height() + kPadding;
    }
    Canvas sheet(width, height);
    nlohmann::json list = nlohmann::json::array();
    int y = kPadding;
    for (const Entry& e : m_entries) {
        for (int py = 0; py < e.canvas.Height(); ++py)
            for (int px = 0; px < e.canvas.Width(); ++px)
                sheet.Set(kPadding + px, y + py, e.canvas.At(px, py));
        nlohmann::json item = {
            {"name", e.name}, {"x", kPadding}, {"y", y}, {"w", e.canvas.Width()}, {"h", e.canvas.Height()}};
        if (e.border != std::array<int, 4>{0, 0, 0, 0})
            item["border"] = {e.border[0], e.border[1], e.border[2], e.border[3]};
        list.push_back(std::move(item));
        y += e.canvas.Height() + kPadding;
    }

    std::filesystem::create_directories(path.parent_path());
    // SDL builds the surface on this memory without copying it, so bytes has to live until the
    // surface is freed.
    std::vector<unsigned char> bytes = sheet.Bytes();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const std::string png = path.string() + ".png";
    const bool saved = surface && IMG_SavePNG(surface, png.c_str()) == 0;
    if (surface)
        SDL_FreeSurface(surface);
    if (!saved) {
        error = "cannot write " + png + ": " + IMG_GetError();
        return false;
    }
    const std::string jsonPath = path.string() + ".json";
    std::ofstream json(jsonPath, std::ios::binary | std::ios::trunc);
    json << nlohmann::json{{"pixelsPerUnit", 100}, {"sprites", list}}.dump(2) << "\n";
    // Covers a file that could not be opened too, since the stream then stays in its failed state.
    if (!json) {
        error = "cannot write " + jsonPath;
        return false;
    }
    return true;
}

}  // namespace artgen
