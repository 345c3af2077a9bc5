/*
 * Collects named images, lays them out in rows on one sheet and saves the sheet with a JSON list
 * of where each sprite lies. Add fills the entries; Write packs them, saves the PNG, then the
 * list, then the optional preview, and stops at the first step that reports an error. The
 * placements point into the stored entries, so these must not change during a write.
 */
#include "AtlasWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace boardart {

namespace {
constexpr int kPadding = 2;      // keeps bilinear sampling from bleeding between sprites
constexpr int kMaxWidth = 2048;  // a texture size every phone GPU takes
}  // namespace

void AtlasWriter::Add(std::string name, Image image) {
    m_entries.emplace_back(std::move(name), std::move(image));
}

Image AtlasWriter::Pack(std::vector<Placed>& placed) const {
    // Rows in description order: the sheet reads like the sprite list in the README.
    int x = kPadding, y = kPadding, rowHeight = 0, width = 0;
    for (const auto& [name, image] : m_entries) {
        // The second test keeps an image wider than the limit at the start of a row; the sheet
        // then becomes wider than kMaxWidth. Sprites 128 wide fit 15 to a row, giving a sheet
        // width of 1952.
        if (x + image.Width() + kPadding > kMaxWidth && x > kPadding) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        placed.push_back({&name, &image, x, y});
        x += image.Width() + kPadding;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, image.Height());
    }
    // `y` is still the top of the last row, so that row's height and the closing padding are added
    // here.
    Image sheet(width, y + rowHeight + kPadding);
    for (const Placed& p : placed)
        for (int py = 0; py < p.image->Height(); ++py)
            for (int px = 0; px < p.image->Width(); ++px)
                sheet.Set(p.x + px, p.y + py, p.image->At(px, py));
    return sheet;
}

bool AtlasWriter::Write(const std::filesystem::path& path, const std::filesystem::path& preview,
                        std::string& error) const {
    std::vector<Placed> placed;
    const Image sheet = Pack(placed);
    nlohmann::json list = nlohmann::json::array();
    for (const Placed& p : placed)
        list.push_back(
            {{"name", *p.name}, {"x", p.x}, {"y", p.y}, {"w", p.image->Width()}, {"h", p.image->Height()}});
    std::filesystem::create_directories(path.parent_path());
    // The suffix is appended rather than set with replace_extension, which would cut a name
    // containing a dot.
    if (!SavePng(sheet, path.string() + ".png", error))
        return false;
    const std::string jsonPath = path.string() + ".json";
    std::ofstream json(jsonPath, std::ios::binary | std::ios::trunc);
    json << nlohmann::json{{"pixelsPerUnit", m_pixelsPerUnit}, {"sprites", list}}.dump(1) << "\n";
    // A stream that failed to open stays failed through the write, so this one test covers both.
    if (!json) {
        error = "cannot write " + jsonPath;
        return false;
    }
    return preview.empty() || WritePreview(sheet, preview, error);
}

bool AtlasWriter::WritePreview(const Image& sheet, const std::filesystem::path& png, std::string& error) {
    Image view(sheet.Width(), sheet.Height());
    // Squares are 16 pixels wide: pixel (20, 5) gives 1 + 0, which is odd, and takes the lighter
    // colour.
    for (int y = 0; y < view.Height(); ++y)
        for (int x = 0; x < view.Width(); ++x)
            view.Set(x, y, ((x / 16 + y / 16) % 2) ? Color::Hex(0x8A8FA8) : Color::Hex(0x767B94));
    view.Draw(sheet, 0, 0);
    std::filesystem::create_directories(png.parent_path());
    return SavePng(view, png, error);
}

bool SavePng(const Image& image, const std::filesystem::path& png, std::string& error) {
    std::vector<uint8_t> bytes = image.Rgba8();
    // SDL doesn't copy these pixels, so `bytes` must outlive the surface. RGBA32 means the byte
    // order R, G, B, A on every platform.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), image.Width(), image.Height(), 32,
                                                              image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, png.string().c_str()) == 0;
    if (surface)
        SDL_FreeSurface(surface);
    if (!saved)
        error = "cannot write " + png.string() + ": " + IMG_GetError();
    return saved;
}

}  // namespace boardart
