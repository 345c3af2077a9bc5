/*
 * Opens fonts through SDL_ttf on request and caches each result in a map that owns the fonts. Get
 * hands out raw pointers into that map, and Clear destroys the fonts and advances the counter by
 * which holders notice that their pointers are stale.
 */
#include "engine/render/FontStore.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {

namespace {

// A null entry remembers a font that failed, so it is neither retried nor logged every frame.
std::map<std::pair<std::string, int>, std::unique_ptr<Font>>& Fonts() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts;
    return fonts;
}

std::unique_ptr<Font> Open(const std::string& path, int pixelSize) {
    if (pixelSize <= 0 || pixelSize > 1024) {
        EngineLog::Error("font '" + path + "': pixel size " + std::to_string(pixelSize) + " out of range");
        return nullptr;
    }
    if (!TTF_WasInit() && TTF_Init() != 0) {
        EngineLog::Error(std::string("font engine does not start: ") + TTF_GetError());
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    TTF_Font* font = nullptr;
    if (Resources::IsValidPath(path) && Resources::Exists(path)) {
        if (auto read = Resources::ReadBytes(path))
            bytes = std::move(*read);
        // SDL_ttf reads from this buffer without copying it, so the buffer must outlive the font.
        // Moving the vector into the Font below keeps the buffer's address. The size check is
        // needed because SDL takes the length as an int.
        if (!bytes.empty() && bytes.size() < static_cast<size_t>(INT32_MAX))
            font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                  pixelSize);
    } else {
        font = TTF_OpenFont(path.c_str(), pixelSize);
    }
    if (!font) {
        EngineLog::Error("font '" + path + "' at " + std::to_string(pixelSize) +
                         " px does not open: " + TTF_GetError());
        return nullptr;
    }
    return std::make_unique<Font>(path, pixelSize, font, std::move(bytes));
}

}  // namespace

Font* FontStore::Get(const std::string& path, int pixelSize) {
    auto& fonts = Fonts();
    const auto key = std::make_pair(path, pixelSize);
    auto it = fonts.find(key);
    if (it == fonts.end())
        it = fonts.emplace(key, Open(path, pixelSize)).first;
    return it->second.get();
}

namespace {
uint32_t g_generation = 1;
}

void FontStore::Clear() {
    // Remembered failures go too, so a font that did not open is tried again at the next Get.
    Fonts().clear();
    ++g_generation;
}

uint32_t FontStore::Generation() {
    return g_generation;
}

}  // namespace engine
