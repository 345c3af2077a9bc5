#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Raster.h"

namespace boardart {

// Packs sprites in rows into one texture and writes "<path>.png" plus the "<path>.json" list that
// engine::SpriteStore::LoadAtlas reads.
class AtlasWriter {
  public:
    explicit AtlasWriter(float pixelsPerUnit) : m_pixelsPerUnit(pixelsPerUnit) {}
    void Add(std::string name, Image image);
    // `preview`, unless empty, also gets the packed texture over a checkerboard, for looking at the art.
    bool Write(const std::filesystem::path& path, const std::filesystem::path& preview,
               std::string& error) const;

  private:
    struct Placed {
        const std::string* name;
        const Image* image;
        int x = 0, y = 0;
    };
    Image Pack(std::vector<Placed>& placed) const;
    static bool WritePreview(const Image& sheet, const std::filesystem::path& png, std::string& error);

    float m_pixelsPerUnit;
    std::vector<std::pair<std::string, Image>> m_entries;
};

bool SavePng(const Image& image, const std::filesystem::path& png, std::string& error);

}  // namespace boardart
