#pragma once

#include <string>
#include <vector>

namespace engine {

struct DrawList;

// Keys the game reads; everything else is ignored.
enum class Key : int { Unknown = 0, Escape, Enter, Space, Left, Right, Up, Down, LeftControl, F1, F2 };

struct BackendEvent {
    enum class Type {
        Quit,
        PointerDown,  // x, y, pointerId
        PointerMove,
        PointerUp,
        MouseWheel,  // wheel
        KeyDown,     // key
        KeyUp,
        Resize,  // width, height: the window's new size in pixels
        FocusGained,
        FocusLost,
        Paused,  // sent to the background (window minimised)
        Resumed,
    };
    Type type = Type::Quit;
    int x = 0, y = 0;  // pixels, origin at the top-left corner, y down
    int pointerId = 0;
    int wheel = 0;
    Key key = Key::Unknown;
    int width = 0, height = 0;
};

// Where frames go and events come from: headless, an SDL2 window or an offscreen surface.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* Name() const = 0;
    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<BackendEvent>& out) = 0;
    virtual int Width() const = 0;   // pixels
    virtual int Height() const = 0;  // pixels
    virtual int RefreshRate() const { return 60; }
    // Draws a finished frame.
    virtual void Present(const DrawList& frame) = 0;
    // Writes the last presented frame as PNG; false when the backend keeps no pixels.
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
    // False when nobody looks at the frames (a headless run that keeps no draw list): the engine then
    // skips drawing altogether.
    virtual bool WantsFrames() const { return true; }
    // Lets tests and scripts inject events (pointer, keys, resize) as if they came from the device.
    void Inject(const BackendEvent& e) { m_injected.push_back(e); }

  protected:
    void TakeInjected(std::vector<BackendEvent>& out) {
        out.insert(out.end(), m_injected.begin(), m_injected.end());
        m_injected.clear();
    }

  private:
    std::vector<BackendEvent> m_injected;
};

}  // namespace engine
