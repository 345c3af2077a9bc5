/*
 * Stores decoded RGBA images under names and numeric ids, and decodes image files through
 * SDL_image. Load looks the name up first and otherwise reads, decodes and adds the image. An id
 * maps to a position in one vector, offset by a base that Clear moves forward, and each stored
 * image has a version that changes when it is replaced or opened for editing.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"

namespace engine {

namespace {

struct Entry {
    std::string name;
    Image image;
    uint32_t version = 0;
};

struct Store {
    std::vector<Entry> entries;  // entry i has id base + i + 1
    std::unordered_map<std::string, TextureId> byName;
    // After three adds the ids are 1, 2 and 3. Clear sets base to 3, so the next texture gets 4
    // and an old id 2 finds nothing.
    TextureId base = 0;  // ids are never reused, not even across Clear
    uint32_t nextVersion = 0;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Valid ids run from base + 1 to base + size, so 0 is refused whatever the base. The pointer goes
// into the vector and lasts until a new entry is added or the store is cleared.
Entry* FindEntry(TextureId id) {
    Store& s = TheStore();
    if (id <= s.base || id - s.base > s.entries.size())
        return nullptr;
    return &s.entries[id - s.base - 1];
}

void SetError(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
}

}  // namespace

TextureId TextureStore::Add(const std::string& name, Image image) {
    // Demands exactly four bytes per pixel, so 2x2 needs 16. The sides are widened before
    // multiplying so that the product does not overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        EngineLog::Error("texture '" + name + "' refused: " + std::to_string(image.width) + "x" +
                         std::to_string(image.height) + " with " + std::to_string(image.rgba.size()) +
                         " bytes");
        return 0;
    }
    Store& s = TheStore();
    // One counter serves all textures and Clear leaves it alone, so a version is not tied to one
    // id. It is raised before use, which leaves 0 for an unknown id.
    const uint32_t version = ++s.nextVersion;
    if (auto it = s.byName.find(name); it != s.byName.end()) {
        // The lookup succeeds because names and entries are added and cleared together.
        Entry& e = *FindEntry(it->second);
        e.image = std::move(image);
        e.version = version;
        return it->second;
    }
    s.entries.push_back(Entry{name, std::move(image), version});
    // The new entry is already counted in the size, which makes the first id base + 1.
    const TextureId id = s.base + static_cast<TextureId>(s.entries.size());
    s.byName.emplace(name, id);
    return id;
}

TextureId TextureStore::Find(const std::string& name) {
    const Store& s = TheStore();
    auto it = s.byName.find(name);
    return it == s.byName.end() ? 0 : it->second;
}

const Image* TextureStore::Get(TextureId id) {
    const Entry* e = FindEntry(id);
    return e ? &e->image : nullptr;
}

Image* TextureStore::Edit(TextureId id) {
    Entry* e = FindEntry(id);
    if (!e)
        return nullptr;
    // The version rises when the pointer is handed out, not when pixels are written. Call Edit
    // again for each later change, or the version will not show it.
    e->version = ++TheStore().nextVersion;
    return &e->image;
}

size_t TextureStore::Count() {
    return TheStore().entries.size();
}

uint32_t TextureStore::Version(TextureId id) {
    const Entry* e = FindEntry(id);
    return e ? e->version : 0;
}

std::optional<Image> TextureStore::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "no image data");
        return std::nullopt;
    }
    // SDL takes the length as an int, so a larger buffer would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(INT32_MAX)) {
        SetError(error, "image data too large");
        return std::nullopt;
    }
    static const bool initialised = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)initialised;  // PNG still decodes through the built-in loader when this fails
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells SDL_image to close the stream itself, also when decoding fails.
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        SetError(error, std::string("image does not decode: ") + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 means the bytes lie in R, G, B, A order on either endianness. The result is a
    // separate surface, so the loaded one can be freed before the check.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        SetError(error, std::string("image does not convert to RGBA: ") + SDL_GetError());
        return std::nullopt;
    }
    Image img;
    img.width = rgba->w;
    img.height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    img.rgba.resize(row * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad rows: a width of 3 needs 12 bytes, while pitch can be
    // larger. The stored image has no padding, as Add requires.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(img.rgba.data() + row * static_cast<size_t>(y),
                    static_cast<const uint8_t*>(rgba->pixels) +
                        static_cast<size_t>(rgba->pitch) * static_cast<size_t>(y),
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    if (img.width <= 0 || img.height <= 0) {
        SetError(error, "image has no pixels");
        return std::nullopt;
    }
    return img;
}

TextureId TextureStore::Load(const std::string& path) {
    // A name already stored is returned without reading the file again. Failures are not
    // remembered, so the next call tries again.
    if (TextureId id = Find(path))
        return id;
    auto bytes = Resources::ReadBytes(path);
    if (!bytes) {
        EngineLog::Error("texture '" + path + "' not found");
        return 0;
    }
    std::string error;
    auto img = Decode(*bytes, &error);
    if (!img) {
        EngineLog::Error("texture '" + path + "': " + error);
        return 0;
    }
    return Add(path, std::move(*img));
}

void TextureStore::Clear() {
    Store& s = TheStore();
    // Must come before the entries are cleared, since it needs their count to step past every id
    // given out.
    s.base += static_cast<TextureId>(s.entries.size());
    s.entries.clear();
    s.byName.clear();
}

}  // namespace engine
