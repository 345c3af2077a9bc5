#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace engine::test {

// A w x h image whose pixel (x, y) is (x * 10, y * 10, 200, 255 - x), so a wrong row order or channel
// order shows.
inline Image Gradient(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int v : {x * 10, y * 10, 200, 255 - x})
                img.rgba.push_back(static_cast<uint8_t>(v));
    return img;
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path TempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("render_test_" + std::to_string(::getpid()) + "_" + name);
}

// PNG bytes of an image, written through SDL_image.
inline std::vector<uint8_t> EncodePng(const Image& img) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(img.rgba.data()), img.width, img.height, 32,
                                           img.width * 4, SDL_PIXELFORMAT_RGBA32);
    const auto path = TempPath("encode.png");
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    auto bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace engine::test
