/*
 * Drives a window backend through SDL's dummy video driver and checks both directions of its work:
 * SDL events turned into backend events, and draw lists turned into pixels. The small builders
 * below make raw SDL events, which go either straight to Translate or through SDL's queue and
 * PollEvents. Translate keeps state between calls, such as which finger holds which pointer id, so
 * the order of events matters. The fixture turns frame pacing off; the pacing test makes its own
 * backend with pacing left at its default.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "../render/PngFixture.h"
#include "engine/backend/SdlWindowBackend.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

using T = BackendEvent::Type;

// SDL's dummy video driver gives a real window and software renderer without a display.
class SdlWindowBackendTest : public ::testing::Test {
  protected:
    // GTEST_SKIP here leaves SetUp and also keeps the test body from running, so the bodies can
    // use backend without a null check.
    void SetUp() override {
        // The variable has to be set before Create, because SDL picks its video driver when the
        // video subsystem starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindowBackend::Options o;
        o.width = 120;
        o.height = 80;
        o.paceFrames = false;
        std::string error;
        backend = SdlWindowBackend::Create(o, &error);
        if (!backend)
            GTEST_SKIP() << "no SDL video: " << error;
    }
    std::unique_ptr<SdlWindowBackend> backend;
};

// SDL_Event is a union, so only the member that belongs to the type is filled: writing both motion
// and button would overwrite shared bytes.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        e.button.button = button;
    }
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// SDL gives touch positions as fractions of the window, from 0 to 1, while the mouse events above
// carry pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// One backend sees the whole table, so rows build on earlier ones and must not be shuffled or run
// alone.
TEST_F(SdlWindowBackendTest, SdlEventsMapToBackendEvents) {
    EXPECT_EQ(backend->Width(), 120);
    EXPECT_EQ(backend->Height(), 80);
    struct Case {
        const char* name;
        SDL_Event event;
        bool kept;
        T type;
        int x, y, pointerId;
        Key key;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Finger positions scale by the window: 0.5 * 120 = 60 and 0.25 * 80 = 20. Finger 77 takes
    // pointer id 1 and 78 takes 2; once 77 lifts, id 1 is free and finger 99 gets it. Id 0 stays
    // with the mouse. A second minimise, or a restore without a minimise, yields no event. In rows
    // with kept false the fields after it are fillers that are not compared.
    const Case cases[] = {
        {"quit", quit, true, T::Quit, 0, 0, 0, Key::Unknown},
        {"left press", Mouse(SDL_MOUSEBUTTONDOWN, 10, 20), true, T::PointerDown, 10, 20, 0, Key::Unknown},
        {"left release", Mouse(SDL_MOUSEBUTTONUP, 11, 21), true, T::PointerUp, 11, 21, 0, Key::Unknown},
        {"motion", Mouse(SDL_MOUSEMOTION, 5, 6), true, T::PointerMove, 5, 6, 0, Key::Unknown},
        {"right button", Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), false, T::Quit, 0, 0, 0,
         Key::Unknown},
        {"mouse copy of a touch", Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), false, T::Quit, 0, 0,
         0, Key::Unknown},
        {"finger", Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), true, T::PointerDown, 60, 20, 1, Key::Unknown},
        {"second finger", Finger(SDL_FINGERDOWN, 78, 0, 0), true, T::PointerDown, 0, 0, 2, Key::Unknown},
        {"finger lifts", Finger(SDL_FINGERUP, 77, 1, 1), true, T::PointerUp, 120, 80, 1, Key::Unknown},
        {"new finger reuses 1", Finger(SDL_FINGERDOWN, 99, 0, 0), true, T::PointerDown, 0, 0, 1,
         Key::Unknown},
        {"escape", KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE), true, T::KeyDown, 0, 0, 0, Key::Escape},
        {"enter up", KeyEvent(SDL_KEYUP, SDLK_RETURN), true, T::KeyUp, 0, 0, 0, Key::Enter},
        {"arrow", KeyEvent(SDL_KEYDOWN, SDLK_LEFT), true, T::KeyDown, 0, 0, 0, Key::Left},
        {"left control", KeyEvent(SDL_KEYDOWN, SDLK_LCTRL), true, T::KeyDown, 0, 0, 0, Key::LeftControl},
        {"key repeat", KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1), false, T::Quit, 0, 0, 0, Key::Unknown},
        {"unused key", KeyEvent(SDL_KEYDOWN, SDLK_q), false, T::Quit, 0, 0, 0, Key::Unknown},
        {"focus", Window(SDL_WINDOWEVENT_FOCUS_LOST), true, T::FocusLost, 0, 0, 0, Key::Unknown},
        {"minimise", Window(SDL_WINDOWEVENT_MINIMIZED), true, T::Paused, 0, 0, 0, Key::Unknown},
        {"minimise again", Window(SDL_WINDOWEVENT_MINIMIZED), false, T::Quit, 0, 0, 0, Key::Unknown},
        {"restore", Window(SDL_WINDOWEVENT_RESTORED), true, T::Resumed, 0, 0, 0, Key::Unknown},
        {"restore when not minimised", Window(SDL_WINDOWEVENT_RESTORED), false, T::Quit, 0, 0, 0,
         Key::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BackendEvent out;
        // A fatal check, since a wrong result here can leave state that makes later rows fail for
        // no reason of their own.
        ASSERT_EQ(backend->Translate(c.event, out), c.kept);
        if (!c.kept)
            continue;
        EXPECT_EQ(out.type, c.type);
        EXPECT_EQ(out.x, c.x);
        EXPECT_EQ(out.y, c.y);
        EXPECT_EQ(out.pointerId, c.pointerId);
        EXPECT_EQ(out.key, c.key);
    }
}

TEST_F(SdlWindowBackendTest, QueuedEventsAndInjectedOnesArePolled) {
    SDL_Event e = KeyEvent(SDL_KEYDOWN, SDLK_SPACE);
    SDL_PushEvent(&e);
    BackendEvent injected;
    injected.type = T::PointerDown;
    injected.x = 3;
    backend->Inject(injected);
    std::vector<BackendEvent> out;
    backend->PollEvents(out);
    bool sawSpace = false, sawInjected = false;
    // Looks for the two events instead of comparing the whole list, because SDL may queue window
    // events of its own.
    for (const auto& ev : out) {
        sawSpace = sawSpace || (ev.type == T::KeyDown && ev.key == Key::Space);
        sawInjected = sawInjected || (ev.type == T::PointerDown && ev.x == 3);
    }
    EXPECT_TRUE(sawSpace);
    EXPECT_TRUE(sawInjected);
}

TEST_F(SdlWindowBackendTest, PresentsAndScreenshotsTheLastFrame) {
    DrawList frame;
    frame.clearColor = {0, 1, 0, 1};
    const Color red{1, 0, 0, 1};
    // Covers x 0 to 60 of the 120 pixel width, so the right half keeps the green clear colour.
    const DrawVertex quad[4] = {
        {0, 0, 0, 0, red}, {60, 0, 1, 0, red}, {60, 80, 1, 1, red}, {0, 80, 0, 1, red}};
    frame.AddQuad(0, quad);
    backend->Present(frame);
    const auto path = test::TempPath("window.png");
    ASSERT_TRUE(backend->SaveScreenshot(path.string())) << backend->RendererName();
    auto img = TextureStore::Decode(test::ReadFile(path));
    std::filesystem::remove(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 120);
    EXPECT_EQ(img->height, 80);
    // The first byte is the red channel of the top-left pixel. The later index is row 40, column
    // 100, channel 1: (40 * 120 + 100) * 4 + 1 = 19601, the green byte of a pixel well inside the
    // right half.
    EXPECT_EQ(img->rgba[0], 255) << "left half red";
    EXPECT_EQ(img->rgba[(40 * 120 + 100) * 4 + 1], 255) << "right half green";
}

TEST(SdlWindowBackendPacing, PresentWaitsForTheNextFrameTick) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlWindowBackend::Options o;
    o.width = 16;
    o.height = 16;
    o.framesPerSecond = 50;
    auto backend = SdlWindowBackend::Create(o);
    if (!backend)
        GTEST_SKIP() << "no SDL video";
    const DrawList empty;
    // Presenting once before the clock starts keeps the set-up of the first frame out of the
    // measured time.
    backend->Present(empty);  // the first tick
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i)
        backend->Present(empty);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Five ticks of 20 ms make 100 ms; the bound of 90 ms allows half a tick, as the clock may
    // start partway into one. There is no upper bound, so a busy machine does not fail the test.
    EXPECT_GE(s, 4.5 / 50) << "five frames at 50 fps";
    EXPECT_EQ(backend->RefreshRate(), 50);
}

}  // namespace
}  // namespace engine
