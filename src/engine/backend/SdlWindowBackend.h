#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/backend/SdlDrawListRenderer.h"
#include "engine/core/Backend.h"

namespace engine {

// A resizable SDL2 window. Mouse and touch arrive as pointers (mouse 0, fingers from 1), the keys the game
// reads as key events, minimise / restore as Paused / Resumed. Vsync is off: Present itself waits for the
// next 1 / framesPerSecond tick, because the engine advances in fixed frames.
class SdlWindowBackend : public Backend {
  public:
    struct Options {
        std::string title = "game";
        int width = 540;  // window size in screen points
        int height = 960;
        bool resizable = true;
        int framesPerSecond = 60;
        bool paceFrames = true;      // off: Present returns at once (tests, benchmarks)
        bool forceSoftware = false;  // skip the accelerated renderer
    };

    // Null, with the reason in `error`, when there is no display or no renderer.
    static std::unique_ptr<SdlWindowBackend> Create(const Options& options, std::string* error = nullptr);
    ~SdlWindowBackend() override;

    const char* Name() const override { return "sdl-window"; }
    void PollEvents(std::vector<BackendEvent>& out) override;
    int Width() const override { return m_width; }    // drawable pixels
    int Height() const override { return m_height; }  // drawable pixels
    int RefreshRate() const override { return m_options.framesPerSecond; }
    void Present(const DrawList& frame) override;
    // Draws the last frame again and writes it as PNG.
    bool SaveScreenshot(const std::string& path) override;

    // The SDL renderer in use ("opengl", "software", ...).
    std::string RendererName() const;
    SDL_Window* Window() const { return m_window; }
    // Maps one SDL event; false when the game has no use for it. Public so tests can feed events.
    bool Translate(const SDL_Event& e, BackendEvent& out);

  private:
    SdlWindowBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer);
    void RefreshSize();
    int FingerPointer(SDL_FingerID finger, bool release);
    void Pace();

    Options m_options;
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    std::unique_ptr<SdlDrawListRenderer> m_draw;
    DrawList m_last;
    int m_width = 0, m_height = 0;
    float m_pointScaleX = 1, m_pointScaleY = 1;  // drawable pixels per window point
    bool m_minimised = false;
    std::unordered_map<SDL_FingerID, int> m_fingers;
    std::chrono::steady_clock::time_point m_nextFrame;
};

}  // namespace engine
