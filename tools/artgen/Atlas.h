#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// Sprites packed into one texture plus the JSON list that engine::SpriteStore::LoadAtlas reads.
class Atlas {
  public:
    struct Entry {
        std::string name;
        Canvas canvas;
        std::array<int, 4> border{0, 0, 0, 0};  // left, right, top, bottom: 9-slice borders in pixels
    };

    void Add(std::string name, Canvas canvas, std::array<int, 4> border = {0, 0, 0, 0});
    // Writes "<path>.png" and "<path>.json"; false with the reason in `error`.
    bool Write(const std::filesystem::path& path, std::string& error) const;

  private:
    std::vector<Entry> m_entries;
};

}  // namespace artgen
