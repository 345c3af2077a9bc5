#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct Image;

// Draws a DrawList with an SDL_Renderer (window or offscreen). Textures are uploaded from the
// TextureStore on first use and again whenever their version changes; a missing texture draws as
// plain vertex colour.
//
// SDL's software rasteriser is slow at triangles, so on a software renderer every upright quad of one
// colour (sprites, glyphs, panels) is drawn as an unscaled texture copy or a rectangle fill instead. Such a
// quad covers the pixels whose centres are inside it and shows the texel under each pixel centre, as a
// GPU would. One that is scaled, flipped or tinted is first resampled and tinted into a copy of its
// on-screen size, kept while it is being drawn. Everything else still goes through SDL_RenderGeometry.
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

    // On by default for software renderers only: a GPU draws triangles fast and with sub-pixel
    // precision. Off draws everything as triangles (for comparing the two).
    void SetQuadFastPath(bool on) { m_fastQuads = on; }
    bool QuadFastPath() const { return m_fastQuads; }

    size_t UploadCount() const { return m_uploads; }
    size_t CachedTextureCount() const { return m_textures.size(); }
    // Resampled or tinted quad copies held, and how many were made since the start.
    size_t BakedQuadCount() const { return m_baked.size(); }
    size_t BakeCount() const { return m_bakes; }

  private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint32_t version = 0;
        int width = 0, height = 0;
        bool opaque = false;  // every texel has alpha 255
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        // Changing a software texture's blend mode rebuilds its blitter, so only on a real change.
        void SetBlend(SDL_BlendMode mode) {
            if (blend != mode)
                SDL_SetTextureBlendMode(texture, mode);
            blend = mode;
        }
    };
    // A quad that covers whole pixels [x0, x1) x [y0, y1) with one colour; u/v at its left/top and
    // right/bottom edges (reversed when flipped).
    struct Quad {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        SDL_Color color{};
    };
    // What a baked copy depends on; all 32-bit fields so the hash may read it as words.
    struct BakeKey {
        uint32_t texture = 0, version = 0;
        uint32_t u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // float bits
        int32_t width = 0, height = 0;            // of the whole quad
        int32_t cropX = 0, cropY = 0, cropW = 0, cropH = 0;
        uint32_t color = 0, blend = 0;
        bool operator==(const BakeKey&) const = default;
    };
    struct BakeKeyHash {
        size_t operator()(const BakeKey& k) const;
    };
    struct Baked {
        SDL_Texture* texture = nullptr;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };

    Uploaded* TextureFor(TextureId id);
    SDL_Texture* WhiteTexture();
    void ForgetRemovedTextures();
    void SetClip(const DrawCommand& cmd);
    void SetDrawBlend(SDL_BlendMode mode);
    void DrawTriangles(const DrawList& frame, Uploaded* up, BlendMode blend, uint32_t first, uint32_t count);
    void DrawCommandFast(const DrawList& frame, const DrawCommand& cmd, Uploaded* up);
    bool MatchQuad(const DrawList& frame, const uint32_t* idx, bool textured, Quad& out) const;
    bool DrawQuad(const Quad& q, TextureId texture, BlendMode blend, Uploaded* up, const Image* img);
    SDL_Texture* Bake(const BakeKey& key, const Quad& q, const Image& img);
    void TrimBaked(uint64_t unusedBefore);

    SDL_Renderer* m_renderer;
    std::unordered_map<TextureId, Uploaded> m_textures;
    std::unordered_map<BakeKey, Baked, BakeKeyHash> m_baked;
    size_t m_bakedBytes = 0;
    SDL_Texture* m_white = nullptr;   // stands in for "no texture" where the renderer needs one
    std::vector<SDL_Color> m_colors;  // the frame's vertex colours as bytes, reused
    std::vector<uint32_t> m_pixels;   // upload and bake scratch
    std::vector<int> m_texelCols, m_texelRows;
    bool m_fastQuads = false;
    bool m_clipping = false;
    SDL_Rect m_clip{};
    SDL_BlendMode m_drawBlend = SDL_BLENDMODE_INVALID;
    int m_outW = 0, m_outH = 0;
    size_t m_uploads = 0;
    size_t m_bakes = 0;
    uint64_t m_frames = 0;
};

}  // namespace engine
