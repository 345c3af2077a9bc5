#pragma once

#include "engine/core/Backend.h"
#include "engine/render/DrawList.h"

namespace engine {

// Draws nothing; keeps the last frame's draw list so tests can look at what would be drawn.
class HeadlessBackend : public Backend {
  public:
    HeadlessBackend(int width = 1080, int height = 1920) : m_width(width), m_height(height) {}
    const char* Name() const override { return "headless"; }
    void PollEvents(std::vector<BackendEvent>& out) override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    void Present(const DrawList& frame) override;
    const DrawList& LastFrame() const { return m_last; }
    // Off: no draw list is made at all (scripted plays, benchmarks of the game's own work).
    void SetRecording(bool record) { m_record = record; }
    bool WantsFrames() const override { return m_record; }
    uint64_t PresentCount() const { return m_presented; }
    // Changes the size as a rotated or resized device would; a Resize event follows on the next poll.
    virtual void Resize(int width, int height);

  private:
    int m_width, m_height;
    DrawList m_last;
    uint64_t m_presented = 0;
    bool m_record = true;
    std::vector<BackendEvent> m_pending;
};

}  // namespace engine
