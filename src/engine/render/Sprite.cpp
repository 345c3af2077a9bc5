/*
 * Holds the sprites by name and fills that table from atlases or whole textures. LoadAtlas reads
 * the PNG and its JSON list, turns each list entry into a Sprite through ParseEntry, registers the
 * texture, and then passes the finished sprites to Add. Sprites live on the heap behind the table,
 * so callers can hold plain pointers while entries are added, replaced or cleared. The helpers
 * report a fault by returning false, and the text travels up to the caller's error string.
 */
#include "engine/render/Sprite.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resource/Resources.h"

namespace engine {

namespace {

// The map owns each sprite through a unique_ptr, so a rehash moves the pointers and not the
// sprites that callers point to.
std::unordered_map<std::string, std::unique_ptr<Sprite>>& Sprites() {
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites;
    return sprites;
}

// Returns false so that a caller can set the message and leave in one statement; a null error
// drops the message.
bool Fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    return false;
}

// A finite number, or the fallback when the key is absent. False for a present non-number.
bool ReadNumber(const nlohmann::json& obj, const char* key, float fallback, float& out) {
    auto it = obj.find(key);
    if (it == obj.end()) {
        out = fallback;
        return true;
    }
    if (!it->is_number())
        return false;
    out = it->get<float>();
    return std::isfinite(out);
}

// An absent key succeeds and leaves the caller's defaults in out. On failure some elements may
// already be overwritten, so the caller must discard the array.
bool ReadNumbers(const nlohmann::json& obj, const char* key, float* out, size_t count) {
    auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!it->is_array() || it->size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_number())
            return false;
        out[i] = (*it)[i].get<float>();
        if (!std::isfinite(out[i]))
            return false;
    }
    return true;
}

// Reads one atlas entry; the message names the fault.
bool ParseEntry(const nlohmann::json& e, const Image& tex, float defaultPpu, Sprite& s, std::string& why) {
    // The comma expression stores the message first and then returns false.
    if (!e.is_object())
        return why = "entry is not an object", false;
    auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty())
        return why = "entry without a name", false;
    s.name = name->get<std::string>();
    float x = 0, y = 0, w = 0, h = 0;
    const std::pair<const char*, float*> rect[] = {{"x", &x}, {"y", &y}, {"w", &w}, {"h", &h}};
    // These four keys are required. The contains test is needed because ReadNumber accepts an
    // absent key and would put 0 in its place.
    for (auto [key, dst] : rect)
        if (!e.contains(key) || !ReadNumber(e, key, 0, *dst))
            return why = "'" + s.name + "' lacks " + key, false;
    // A region may touch the texture's far edge: with a 64 pixel wide texture, x 48 and w 16 pass,
    // while w 17 is rejected.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > static_cast<float>(tex.width) ||
        y + h > static_cast<float>(tex.height))
        return why = "'" + s.name + "' lies outside the texture", false;
    if (!ReadNumber(e, "pixelsPerUnit", defaultPpu, s.pixelsPerUnit) || s.pixelsPerUnit <= 0)
        return why = "'" + s.name + "' has a bad pixelsPerUnit", false;
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    if (!ReadNumbers(e, "pivot", pivot, 2))
        return why = "'" + s.name + "' has a bad pivot", false;
    // The order is left, right, top, bottom. Opposite borders may meet but not overlap: with w 16,
    // 8 and 8 pass and leave a middle of zero width.
    if (!ReadNumbers(e, "border", border, 4) || border[0] < 0 || border[1] < 0 || border[2] < 0 ||
        border[3] < 0 || border[0] + border[1] > w || border[2] + border[3] > h)
        return why = "'" + s.name + "' has a bad border", false;
    const auto tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    // Scales pixels to 0..1. In a 128x64 texture, x 32, y 16, w 32, h 16 gives uv {0.25, 0.25,
    // 0.25, 0.25}.
    s.uv = {x / tw, y / th, w / tw, h / th};
    s.sizePixels = {w, h};
    s.pivot = {pivot[0], pivot[1]};
    s.borderLeft = border[0];
    s.borderRight = border[1];
    s.borderTop = border[2];
    s.borderBottom = border[3];
    return true;
}

}  // namespace

const Sprite* SpriteStore::Add(Sprite sprite) {
    auto& all = Sprites();
    auto it = all.find(sprite.name);
    // A known name is overwritten in place, so pointers already handed out show the new contents.
    if (it != all.end()) {
        *it->second = std::move(sprite);
        return it->second.get();
    }
    auto owned = std::make_unique<Sprite>(std::move(sprite));
    // Taken before ownership moves into the map, because owned is empty afterwards.
    Sprite* raw = owned.get();
    all.emplace(raw->name, std::move(owned));
    return raw;
}

const Sprite* SpriteStore::Find(const std::string& name) {
    auto& all = Sprites();
    auto it = all.find(name);
    return it == all.end() ? nullptr : it->second.get();
}

bool SpriteStore::LoadAtlas(const std::string& path, std::string* error) {
    const std::string pngPath = path + ".png", jsonPath = path + ".json";
    auto png = Resources::ReadBytes(pngPath);
    if (!png)
        return Fail(error, "atlas texture '" + pngPath + "' not found");
    auto text = Resources::ReadText(jsonPath);
    if (!text)
        return Fail(error, "atlas list '" + jsonPath + "' not found");
    std::string why;
    auto image = TextureStore::Decode(*png, &why);
    if (!image)
        return Fail(error, pngPath + ": " + why);

    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        return Fail(error, jsonPath + ": not a JSON object");
    float defaultPpu = 100;
    if (!ReadNumber(doc, "pixelsPerUnit", 100, defaultPpu) || defaultPpu <= 0)
        return Fail(error, jsonPath + ": bad pixelsPerUnit");
    auto list = doc.find("sprites");
    if (list == doc.end() || !list->is_array())
        return Fail(error, jsonPath + ": no \"sprites\" array");

    // Everything is checked before anything is added, so a bad atlas leaves the stores as they were.
    std::vector<Sprite> parsed;
    parsed.reserve(list->size());
    std::unordered_set<std::string> names;
    for (const auto& entry : *list) {
        Sprite s;
        if (!ParseEntry(entry, *image, defaultPpu, s, why))
            return Fail(error, jsonPath + ": " + why);
        // Add would let the second entry replace the first without a word, so duplicates are
        // caught here.
        if (!names.insert(s.name).second)
            return Fail(error, jsonPath + ": '" + s.name + "' appears twice");
        parsed.push_back(std::move(s));
    }
    // This is the last step that can fail, and it comes after parsing because the entries are
    // checked against the image that is moved away here. An atlas loaded again under the same path
    // replaces the image and keeps its texture id.
    const TextureId tex = TextureStore::Add(pngPath, std::move(*image));
    if (tex == 0)
        return Fail(error, pngPath + ": texture refused");
    // ParseEntry leaves the texture unset, since the id exists only from this point on.
    for (Sprite& s : parsed) {
        s.texture = tex;
        Add(std::move(s));
    }
    return true;
}

const Sprite* SpriteStore::FromTexture(const std::string& name, TextureId texture, float pixelsPerUnit) {
    const Image* img = TextureStore::Get(texture);
    if (!img) {
        EngineLog::Error("sprite '" + name + "': texture " + std::to_string(texture) + " is missing");
        return nullptr;
    }
    // uv keeps its default of the full texture. A pixelsPerUnit of zero or less becomes 100, so
    // the division that gives the world size stays defined.
    Sprite s;
    s.name = name;
    s.texture = texture;
    s.sizePixels = {static_cast<float>(img->width), static_cast<float>(img->height)};
    s.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return Add(std::move(s));
}

size_t SpriteStore::Count() {
    return Sprites().size();
}

void SpriteStore::Clear() {
    // Sprites are small; keeping the blanked ones costs little and keeps stale pointers harmless.
    static std::vector<std::unique_ptr<Sprite>> retired;
    // Each sprite is blanked and then moved to the retired list, which keeps its address alive.
    // Adding the same name later makes a new Sprite, so a pointer from before the clear stays
    // blank and has to be looked up again.
    for (auto& [name, sprite] : Sprites()) {
        *sprite = Sprite{};
        retired.push_back(std::move(sprite));
    }
    // The loop leaves null pointers under the old names, and Find would dereference none of them
    // but return null; dropping the keys lets Add create those names afresh.
    Sprites().clear();
}

}  // namespace engine
