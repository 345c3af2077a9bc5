#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Draws a DrawList with an SDL_Renderer (window or offscreen). Textures are uploaded from the
// TextureStore on first use and again whenever their version changes; a missing texture draws as
// plain vertex colour.
class SdlDrawListRenderer {
  public:
    explicit SdlDrawListRenderer(SDL_Renderer* renderer);  // not owned; must outlive this
    ~SdlDrawListRenderer();
    SdlDrawListRenderer(const SdlDrawListRenderer&) = delete;
    SdlDrawListRenderer& operator=(const SdlDrawListRenderer&) = delete;

    // Clears to the frame's colour and draws every command; the caller presents.
    void Draw(const DrawList& frame);
    // Writes what the renderer holds now as PNG.
    bool SavePng(const std::string& path, std::string* error = nullptr);
    // Frees every uploaded texture (before the SDL_Renderer goes away).
    void DropTextures();

    size_t UploadCount() const { return m_uploads; }
    size_t CachedTextureCount() const { return m_textures.size(); }

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
    };
    SDL_Texture* TextureFor(TextureId id);
    SDL_Texture* WhiteTexture();
    void ForgetRemovedTextures();

    SDL_Renderer* m_renderer;
    std::unordered_map<TextureId, Uploaded> m_textures;
    SDL_Texture* m_white = nullptr;   // stands in for "no texture" where the renderer needs one
    std::vector<SDL_Color> m_colors;  // the frame's vertex colours as bytes, reused
    size_t m_uploads = 0;
    uint64_t m_frames = 0;
};

}  // namespace engine
