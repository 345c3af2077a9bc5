#pragma once

#include <memory>
#include <string>

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/SdlDrawListRenderer.h"

namespace engine {

// Renders with SDL's software renderer into a memory surface: real pixels with no window and no display
// (SDL video need not be initialised). For screenshots, golden images and tests. Keeps the last draw
// list and takes injected events and resizes like the headless backend.
class OffscreenBackend : public HeadlessBackend {
  public:
    OffscreenBackend(int width = 1080, int height = 1920);
    ~OffscreenBackend() override;

    // False when the surface or renderer could not be made; Present then draws nothing.
    bool Ok() const { return m_draw != nullptr; }
    const char* Name() const override { return "offscreen"; }
    void Present(const DrawList& frame) override;
    bool SaveScreenshot(const std::string& path) override;

    // The presented pixel at (x, y), top-left origin; transparent black outside the surface.
    Color ReadPixel(int x, int y) const;
    const SdlDrawListRenderer* DrawRenderer() const { return m_draw.get(); }
    SdlDrawListRenderer* DrawRenderer() { return m_draw.get(); }  // null when !Ok()
    // A new surface of that size; a Resize event follows on the next poll.
    void Resize(int width, int height) override;

  private:
    void Create();
    void Destroy();

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<SdlDrawListRenderer> m_draw;
};

}  // namespace engine
