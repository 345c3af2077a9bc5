/*
 * Draws each presented list in software into a surface in memory, where single pixels can be read
 * back. Create builds the surface, the renderer and the draw-list renderer, each on top of the one
 * before, and Destroy takes them down in reverse. When Create fails, m_draw stays null, which
 * Present and SaveScreenshot test first.
 */
#include "engine/backend/OffscreenBackend.h"

#include <cstring>

#include "engine/core/Log.h"

namespace engine {

OffscreenBackend::OffscreenBackend(int width, int height) : HeadlessBackend(width, height) {
    Create();
}

OffscreenBackend::~OffscreenBackend() {
    Destroy();
}

void OffscreenBackend::Create() {
    if (Width() <= 0 || Height() <= 0) {
        EngineLog::Error("offscreen surface of " + std::to_string(Width()) + "x" + std::to_string(Height()) +
                         " refused");
        return;
    }
    // The textures' format: blits between equal formats take SDL's fast paths.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, Width(), Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    m_renderer = m_surface ? SDL_CreateSoftwareRenderer(m_surface) : nullptr;
    // A failed surface ends up here too; Destroy then frees whichever part was made.
    if (!m_renderer) {
        EngineLog::Error(std::string("offscreen renderer does not start: ") + SDL_GetError());
        Destroy();
        return;
    }
    m_draw = std::make_unique<SdlDrawListRenderer>(m_renderer);
}

void OffscreenBackend::Destroy() {
    m_draw.reset();  // its textures belong to the renderer
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
    m_renderer = nullptr;
    m_surface = nullptr;
}

void OffscreenBackend::Present(const DrawList& frame) {
    // The base keeps the list and the count even when nothing can be drawn.
    HeadlessBackend::Present(frame);
    if (!m_draw)
        return;
    m_draw->Draw(frame);
    SDL_RenderPresent(m_renderer);
}

bool OffscreenBackend::SaveScreenshot(const std::string& path) {
    if (!m_draw)
        return false;
    std::string error;
    if (m_draw->SavePng(path, &error))
        return true;
    EngineLog::Error(error);
    return false;
}

Color OffscreenBackend::ReadPixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_surface->w || y >= m_surface->h)
        return Color::Clear();
    Uint32 px = 0;
    // Rows lie pitch bytes apart, which can be more than w * 4; within a row, x = 3 starts at byte
    // 12.
    std::memcpy(&px, static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(px, m_surface->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void OffscreenBackend::Resize(int width, int height) {
    // The base stores the new size first, because Create reads it through Width() and Height().
    HeadlessBackend::Resize(width, height);
    Destroy();
    Create();
}

}  // namespace engine
