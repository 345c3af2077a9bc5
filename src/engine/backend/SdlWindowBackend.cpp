/*
 * Runs an SDL window as the engine's source of input and as the place where frames are shown.
 * Create starts SDL, then opens the window and a renderer, and undoes what it has done when a step
 * fails. PollEvents drains SDL's queue through Translate, which relies on the sizes and point
 * scales kept by RefreshSize, and then adds the injected events. Present draws a frame, shows it
 * and waits in Pace for the next tick; it also keeps a copy from which SaveScreenshot can draw
 * again.
 */
#include "engine/backend/SdlWindowBackend.h"

#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Two SDL keys may share one engine key: the system back button acts as Escape, and the keypad's
// Enter as Return. Translate drops whatever comes back as Unknown, so a new key needs a case here
// to reach the game.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F2:
            return Key::F2;
        default:
            return Key::Unknown;
    }
}

}  // namespace

std::unique_ptr<SdlWindowBackend> SdlWindowBackend::Create(const Options& options, std::string* error) {
    // Reads SDL_GetError at once, so it has to run before the clean-up calls, which may replace
    // SDL's error text.
    const auto fail = [&](const std::string& what) {
        if (error)
            *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // SDL counts subsystem starts, so each later way out needs one matching quit: the failure
    // paths below or, once the object exists, its destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail("video does not start");
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!window) {
        auto r = fail("window does not open");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return r;
    }
    SDL_Renderer* renderer =
        options.forceSoftware ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Also reached when the accelerated renderer could not be made, so a machine without one can
    // still get a window.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        auto r = fail("no renderer for the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return r;
    }
    // The constructor is private, so std::make_unique cannot call it. From here on the object owns
    // the window and the renderer.
    return std::unique_ptr<SdlWindowBackend>(new SdlWindowBackend(options, window, renderer));
}

SdlWindowBackend::SdlWindowBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer)
    : m_options(options), m_window(window), m_renderer(renderer) {
    // Pace divides by this rate and RefreshRate reports it, so zero or less becomes 60.
    if (m_options.framesPerSecond <= 0)
        m_options.framesPerSecond = 60;
    m_draw = std::make_unique<SdlDrawListRenderer>(m_renderer);
    // Gives Width and Height real values before the first event; the engine reads them in its
    // constructor.
    RefreshSize();
    m_nextFrame = std::chrono::steady_clock::now();
}

SdlWindowBackend::~SdlWindowBackend() {
    m_draw.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindowBackend::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(m_renderer, &info) == 0 && info.name ? info.name : "unknown";
}

// Sizes are kept in drawable pixels and never fall below 1. A window 540 points wide with 1080
// drawable pixels gives a scale of 2, so a mouse at x = 100 becomes pixel 200. A window size of
// zero leaves the scale at 1, which avoids a division by zero.
void SdlWindowBackend::RefreshSize() {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(m_renderer, &pw, &ph);
    SDL_GetWindowSize(m_window, &ww, &wh);
    m_width = std::max(pw, 1);
    m_height = std::max(ph, 1);
    m_pointScaleX = ww > 0 ? static_cast<float>(m_width) / static_cast<float>(ww) : 1.0f;
    m_pointScaleY = wh > 0 ? static_cast<float>(m_height) / static_cast<float>(wh) : 1.0f;
}

// Turns SDL's finger ids into small pointer numbers; 0 stays free for the mouse. With fingers 1
// and 2 down, lifting the first frees 1, and the next touch takes it while the other finger keeps
// 2. A finger not seen before gets a number whatever its event, even a release.
int SdlWindowBackend::FingerPointer(SDL_FingerID finger, bool release) {
    auto it = m_fingers.find(finger);
    int id = 0;
    if (it != m_fingers.end()) {
        id = it->second;
    } else {
        // Smallest free id from 1, so a new touch reuses the number of one that ended.
        for (id = 1;; ++id) {
            bool used = false;
            for (const auto& [f, n] : m_fingers)
                used = used || n == id;
            if (!used)
                break;
        }
        m_fingers.emplace(finger, id);
    }
    // The entry goes only after id was read, so the PointerUp still carries the number of its
    // PointerDown.
    if (release)
        m_fingers.erase(finger);
    return id;
}

bool SdlWindowBackend::Translate(const SDL_Event& e, BackendEvent& out) {
    using T = BackendEvent::Type;
    // PollEvents reuses one object, so fields of the last event are wiped first. A fresh event has
    // the type Quit, so out means nothing unless the result is true.
    out = BackendEvent{};
    const auto point = [&](int x, int y) {
        out.x = static_cast<int>(static_cast<float>(x) * m_pointScaleX);
        out.y = static_cast<int>(static_cast<float>(y) * m_pointScaleY);
    };
    switch (e.type) {
        case SDL_QUIT:
            out.type = T::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive on their own below; SDL's copies of them as mouse events are dropped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return false;
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp;
            point(e.button.x, e.button.y);
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                return false;
            out.type = T::PointerMove;
            point(e.motion.x, e.motion.y);
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                return false;
            out.type = T::MouseWheel;
            // A flipped wheel reports its amounts with the sign reversed; negating them gives one
            // direction for both settings.
            out.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            out.type = e.type == SDL_FINGERDOWN ? T::PointerDown
                       : e.type == SDL_FINGERUP ? T::PointerUp
                                                : T::PointerMove;
            out.pointerId = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            // Touch positions are fractions of the window, so they scale by the drawable size and
            // not by the point scale: 0.5 on a width of 1080 is pixel 540.
            out.x = static_cast<int>(e.tfinger.x * static_cast<float>(m_width));
            out.y = static_cast<int>(e.tfinger.y * static_cast<float>(m_height));
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key yields a single KeyDown.
            if (e.key.repeat)
                return false;
            out.key = MapKey(e.key.keysym.sym);
            if (out.key == Key::Unknown)
                return false;
            out.type = e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            out.type = T::Paused;
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            out.type = T::Resumed;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    // RefreshSize runs even if the event is then dropped, which keeps the point
                    // scales current. Only a change in drawable pixels becomes a Resize.
                    const int w = m_width, h = m_height;
                    RefreshSize();
                    if (w == m_width && h == m_height)
                        return false;
                    out.type = T::Resize;
                    out.width = m_width;
                    out.height = m_height;
                    return true;
                }
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.type = T::FocusGained;
                    return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.type = T::FocusLost;
                    return true;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (m_minimised)
                        return false;
                    m_minimised = true;
                    out.type = T::Paused;
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // A window is also restored when it leaves the maximised state, so the flag
                    // lets Resumed through only after a minimise sent Paused.
                    if (!m_minimised)
                        return false;
                    m_minimised = false;
                    out.type = T::Resumed;
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void SdlWindowBackend::PollEvents(std::vector<BackendEvent>& out) {
    SDL_Event e;
    BackendEvent be;
    while (SDL_PollEvent(&e))
        if (Translate(e, be))
            out.push_back(be);
    // Injected events follow the device's own and skip Translate, so their positions must already
    // be in pixels.
    TakeInjected(out);
}

void SdlWindowBackend::Pace() {
    if (!m_options.paceFrames)
        return;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / m_options.framesPerSecond));
    // At 60 frames per second the period is about 16.7 ms. A frame 5 ms late still sets the next
    // tick one period after the old one, so the following wait is shorter and the average rate
    // holds; a frame 40 ms late counts its period from now.
    const auto now = Clock::now();
    if (now < m_nextFrame)
        std::this_thread::sleep_until(m_nextFrame);
    // After a stall, start the ticks afresh instead of racing to catch up.
    m_nextFrame = now > m_nextFrame + period ? now + period : m_nextFrame + period;
}

void SdlWindowBackend::Present(const DrawList& frame) {
    // Kept for SaveScreenshot, since the caller may change or drop its list after this call.
    m_last = frame;
    m_draw->Draw(frame);
    SDL_RenderPresent(m_renderer);
    Pace();
}

bool SdlWindowBackend::SaveScreenshot(const std::string& path) {
    // What was presented is gone from the back buffer; draw it again and read before presenting.
    m_draw->Draw(m_last);
    std::string error;
    if (m_draw->SavePng(path, &error))
        return true;
    EngineLog::Error(error);
    return false;
}

}  // namespace engine
