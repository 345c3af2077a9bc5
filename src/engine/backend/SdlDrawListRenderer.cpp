#include "engine/backend/SdlDrawListRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f));
}

SDL_BlendMode ToSdl(BlendMode b) {
    return b == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {}

SdlDrawListRenderer::~SdlDrawListRenderer() {
    DropTextures();
}

void SdlDrawListRenderer::DropTextures() {
    for (auto& [id, up] : m_textures)
        if (up.texture)
            SDL_DestroyTexture(up.texture);
    m_textures.clear();
    if (m_white)
        SDL_DestroyTexture(m_white);
    m_white = nullptr;
}

SDL_Texture* SdlDrawListRenderer::WhiteTexture() {
    if (!m_white) {
        m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const Uint32 white = 0xFFFFFFFFu;
        if (m_white)
            SDL_UpdateTexture(m_white, nullptr, &white, 4);
    }
    return m_white;
}

void SdlDrawListRenderer::ForgetRemovedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (TextureStore::Get(it->first)) {
            ++it;
            continue;
        }
        if (it->second.texture)
            SDL_DestroyTexture(it->second.texture);
        it = m_textures.erase(it);
    }
}

SDL_Texture* SdlDrawListRenderer::TextureFor(TextureId id) {
    if (id == 0)
        return nullptr;
    const Image* img = TextureStore::Get(id);
    if (!img)
        return nullptr;
    const uint32_t version = TextureStore::Version(id);
    Uploaded& up = m_textures[id];
    if (up.version == version)
        return up.texture;
    up.version = version;  // also marks a failed upload so it is not retried every frame
    if (up.texture && (up.width != img->width || up.height != img->height)) {
        SDL_DestroyTexture(up.texture);
        up.texture = nullptr;
    }
    if (!up.texture) {
        up.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       img->width, img->height);
        if (!up.texture) {
            EngineLog::Error("texture " + std::to_string(id) + " (" + std::to_string(img->width) + "x" +
                             std::to_string(img->height) + ") does not upload: " + SDL_GetError());
            return nullptr;
        }
        up.width = img->width;
        up.height = img->height;
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(up.texture, nullptr, img->rgba.data(), img->width * 4);
    ++m_uploads;
    return up.texture;
}

void SdlDrawListRenderer::Draw(const DrawList& frame) {
    // Textures of a cleared store are never drawn again; free them now and then.
    if (++m_frames % 600 == 0)
        ForgetRemovedTextures();

    const Color& c = frame.clearColor;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    SDL_RenderClear(m_renderer);
    if (frame.vertices.empty())
        return;

    m_colors.resize(frame.vertices.size());
    for (size_t i = 0; i < frame.vertices.size(); ++i) {
        const Color& vc = frame.vertices[i].color;
        m_colors[i] = {ToByte(vc.r), ToByte(vc.g), ToByte(vc.b), ToByte(vc.a)};
    }
    const auto vertexCount = static_cast<int>(frame.vertices.size());
    const int stride = sizeof(DrawVertex);
    bool clipping = false;
    for (const DrawCommand& cmd : frame.commands) {
        if (cmd.indexCount == 0 || cmd.firstIndex + cmd.indexCount > frame.indices.size())
            continue;
        if (cmd.clipped) {
            const int x0 = static_cast<int>(std::floor(cmd.clip.x)),
                      y0 = static_cast<int>(std::floor(cmd.clip.y));
            const int x1 = static_cast<int>(std::ceil(cmd.clip.x + cmd.clip.width));
            const int y1 = static_cast<int>(std::ceil(cmd.clip.y + cmd.clip.height));
            if (x1 <= x0 || y1 <= y0)
                continue;  // an empty clip shows nothing
            const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(m_renderer, &r);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            clipping = false;
        }
        SDL_Texture* tex = TextureFor(cmd.texture);
        // SDL's software renderer ignores additive blending on untextured triangles; a white texture
        // gives the same colours and takes the blend mode everywhere.
        if (!tex && cmd.blend == BlendMode::Additive)
            tex = WhiteTexture();
        if (tex)
            SDL_SetTextureBlendMode(tex, ToSdl(cmd.blend));
        SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(cmd.blend));
        if (SDL_RenderGeometryRaw(m_renderer, tex, &frame.vertices[0].x, stride, m_colors.data(),
                                  sizeof(SDL_Color), &frame.vertices[0].u, stride, vertexCount,
                                  frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount),
                                  4) != 0) {
            static bool warned = false;
            if (!warned)
                EngineLog::Error(std::string("draw command refused: ") + SDL_GetError());
            warned = true;
        }
    }
    if (clipping)
        SDL_RenderSetClipRect(m_renderer, nullptr);
}

bool SdlDrawListRenderer::SavePng(const std::string& path, std::string* error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        if (error)
            *error = std::string("no output to read: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                           shot->pitch) == 0;
    ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok && error)
        *error = std::string("screenshot '") + path + "' failed: " + SDL_GetError();
    if (shot)
        SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
