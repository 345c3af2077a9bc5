/*
 * Drives a WindowManager through opening, closing, the back key, board touch blocking and
 * application pause, and checks the window stack, the dimmer's panel and the board's touch state.
 * The windows are mostly ProbeWindow templates registered per id, so a test reads what the manager
 * asked of a window from its inits and backs counters. The table tests run their cases on one
 * manager, so a case starts with CloseAll and sets again the state it relies on.
 */
#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "ui/windows/templates/WindowKit.h"

namespace {

using windowtest::ProbeWindow;

class WindowManagerTest : public windowtest::WindowsFixture {
  protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The quit and pause windows need templates here although no test opens them itself: the
        // back key and the return from the background do. Probe also notes each path, which lets
        // TearDown unregister it.
        for (WindowIds id :
             {WindowIds::option_window, WindowIds::language_window, WindowIds::game_info_window,
              WindowIds::game_quit_window, WindowIds::pause_window})
            Probe(id);
    }
};

// A, B, C stack 10 apart; C closed and A opened again puts A on top at 20 + 10, with the dimmer right
// under it and A's sorting; the last close hides the dimmer and puts its panel back.
TEST_F(WindowManagerTest, WindowsStackTenApartWithTheDimmerUnderTheTop) {
    BaseWindow* a = windows->Open(WindowIds::option_window);
    BaseWindow* b = windows->Open(WindowIds::language_window);
    BaseWindow* c = windows->Open(WindowIds::game_info_window);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->Depth(), 10);
    EXPECT_EQ(b->Depth(), 20);
    EXPECT_EQ(c->Depth(), 30);
    EXPECT_EQ(PanelDepth(c), 30);
    EXPECT_TRUE(windows->m_background->ActiveSelf());
    // One below the top window: 30 - 1.
    EXPECT_EQ(DimmerPanel()->depth, 29);

    engine::UIPanel* aPanel = a->gameObject().GetComponent<engine::UIPanel>();
    // Set while A lies under two others, so the dimmer has to take the sorting from A's panel when
    // A comes back to the top, not from A's first opening.
    aPanel->useExplicitSorting = true;
    aPanel->sortingOrder = 5;
    windows->Close(WindowIds::game_info_window);
    EXPECT_EQ(DimmerPanel()->depth, 19);  // under B now
    // A is still open, so Open returns the same window and moves it to the end of the stack. B
    // keeps its 20, A gets 20 + 10 = 30, and the stack has two entries, not three.
    EXPECT_EQ(windows->Open(WindowIds::option_window), a);
    EXPECT_EQ(a->Depth(), 30);
    EXPECT_EQ(PanelDepth(a), 30);
    ASSERT_EQ(windows->BackWindows().size(), 2u);
    EXPECT_EQ(windows->BackWindows().back().Get(), a);
    EXPECT_EQ(DimmerPanel()->depth, 29);
    EXPECT_TRUE(DimmerPanel()->useExplicitSorting);
    EXPECT_EQ(DimmerPanel()->sortingOrder, 5);
    EXPECT_EQ(Probed(WindowIds::option_window)->inits, 2);  // every opening fills the window again

    windows->Close(a);
    windows->Close(b);
    // The sorting came from A's panel, so it has to be cleared as well: left in place, the order
    // of 5 would still be on the dimmer when the next window opens.
    EXPECT_FALSE(windows->m_background->ActiveSelf());
    EXPECT_EQ(DimmerPanel()->depth, 10);
    EXPECT_FALSE(DimmerPanel()->useExplicitSorting);
    EXPECT_EQ(DimmerPanel()->sortingOrder, 0);
}

TEST_F(WindowManagerTest, AnIdWithoutTemplateOrOfAnotherClassChangesNothingOrComesBackNull) {
    windows->Open(WindowIds::option_window);
    // Neither id has a template in this fixture. The failed calls must leave the one open window
    // on the stack and the dimmer at 10 - 1 = 9.
    EXPECT_EQ(windows->Open(WindowIds::none), nullptr);
    EXPECT_EQ(windows->Open(WindowIds::ad_free_window), nullptr);
    EXPECT_EQ(windows->BackWindows().size(), 1u);
    EXPECT_EQ(DimmerPanel()->depth, 9);
    // Shown, stacked, but not the class asked for.
    EXPECT_EQ(windows->Open<WindowManager>(WindowIds::language_window), nullptr);
    // A null from the typed Open therefore does not mean that nothing was shown: the window is
    // active and has to be closed like the others.
    EXPECT_TRUE(windows->IsActive(WindowIds::language_window));
    EXPECT_EQ(windows->BackWindows().size(), 2u);
    windows->Close(WindowIds::shop_window);  // never opened: nothing
    EXPECT_EQ(windows->BackWindows().size(), 2u);
}

// OpenCall and CloseCall run once each, however the window is hidden.
TEST_F(WindowManagerTest, OpenAndCloseCallsRunOnceEach) {
    BaseWindow* a = windows->Open(WindowIds::option_window);
    int opened = 0, closed = 0;
    // Closing only hides the window, so the pointer stays usable and the next Open is a real
    // activation that can run the OpenCall set in between.
    windows->Close(a);
    a->OpenCall = [&] { ++opened; };
    windows->Open(WindowIds::option_window);
    windows->Open(WindowIds::option_window);  // shown already: no second activation
    a->CloseCall = [&] { ++closed; };
    // CloseAll has to run CloseCall just as Close does. Neither call is set again after this, so
    // the further Open and Close must leave both counts at 1.
    windows->CloseAll();
    windows->Open(WindowIds::option_window);
    windows->Close(a);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(windows->BackWindows().empty());
}

TEST_F(WindowManagerTest, TheBackKeyGoesToTheTopWindowOrOpensQuitOrPause) {
    enum class Expect { Nothing, Quit, Pause, Top, SkipTutorial };
    const struct Case {
        const char* name;
        int stacked;  // windows open before the press
        GAMESTATE screen;
        // Together with the next two fields this decides whether play can be paused: a moving swap
        // or a running Matching step swallows the press, but GameClear lets the pause window open
        // even during Matching.
        StepType step;
        bool switching;
        MatchState state;
        // Goes to the manager's IsTouch. With false the press reaches no window, yet a running
        // tutorial still takes it as a skip.
        bool touch;
        bool tutorial;
        Expect expect;
    } cases[] = {
        {"title", 0, GAMESTATE::Main, StepType::Wait, false, MatchState::Playing, true, false, Expect::Quit},
        {"map", 0, GAMESTATE::WorldMap, StepType::Wait, false, MatchState::Playing, true, false,
         Expect::Quit},
        {"idle play", 0, GAMESTATE::ThreeMatch, StepType::Wait, false, MatchState::Playing, true, false,
         Expect::Pause},
        {"swap moving", 0, GAMESTATE::ThreeMatch, StepType::Wait, true, MatchState::Playing, true, false,
         Expect::Nothing},
        {"cascade", 0, GAMESTATE::ThreeMatch, StepType::Matching, false, MatchState::Playing, true, false,
         Expect::Nothing},
        {"cleared", 0, GAMESTATE::ThreeMatch, StepType::Matching, false, MatchState::GameClear, true, false,
         Expect::Pause},
        {"two windows", 2, GAMESTATE::ThreeMatch, StepType::Wait, false, MatchState::Playing, true, false,
         Expect::Top},
        {"input blocked", 1, GAMESTATE::ThreeMatch, StepType::Wait, false, MatchState::Playing, false, false,
         Expect::Nothing},
        {"tutorial", 1, GAMESTATE::ThreeMatch, StepType::Wait, false, MatchState::Playing, false, true,
         Expect::SkipTutorial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows left from the case before, quit and pause among them, would take this press or
        // make the IsActive checks true.
        windows->CloseAll();
        int skips = 0;
        // Both hooks are replaced for each case because they refer to that case's row and to its
        // own skips counter.
        windows->m_isTutorial = [&c] { return c.tutorial; };
        windows->m_skipTutorial = [&skips] { ++skips; };
        const WindowIds stack[] = {WindowIds::option_window, WindowIds::language_window};
        for (int i = 0; i < c.stacked; ++i) {
            windows->Open(stack[i]);
            // A window closed by CloseAll is shown again with its old counters, so a press
            // answered in an earlier case would still be counted here.
            Probed(stack[i])->backs = 0;
        }
        SetScreen(c.screen);
        match->m_StepType = c.step;
        match->isSwitching = c.switching;
        match->m_MatchState = c.state;
        manager->IsTouch = c.touch;

        PressBack();
        // These are compared in every row, not just in the Quit and Pause ones, so a press that
        // reaches the top window and also opens another one fails.
        EXPECT_EQ(windows->IsActive(WindowIds::game_quit_window), c.expect == Expect::Quit);
        EXPECT_EQ(windows->IsActive(WindowIds::pause_window), c.expect == Expect::Pause);
        EXPECT_EQ(skips, c.expect == Expect::SkipTutorial ? 1 : 0);
        if (c.stacked > 0) {
            // The window opened last: with two stacked this is stack[1], language_window, while
            // option_window below it must stay at 0.
            EXPECT_EQ(Probed(stack[c.stacked - 1])->backs, c.expect == Expect::Top ? 1 : 0);
            if (c.stacked > 1) {
                EXPECT_EQ(Probed(stack[0])->backs, 0);  // only the top answers
            }
        }
    }
}

// Stale entries are dropped on the way; a press that empties the stack opens nothing, the next one does.
TEST_F(WindowManagerTest, TheBackKeyDropsHiddenWindowsAndOpensNothingThatPress) {
    // On the map a press with an empty stack opens the quit window, which makes it visible whether
    // the first press did more than drop entries.
    SetScreen(GAMESTATE::WorldMap);
    // Hiding the object directly bypasses Close, so the manager's stack still lists the window.
    windows->Open(WindowIds::option_window)->gameObject().SetActive(false);
    windows->Open(WindowIds::language_window)->gameObject().SetActive(false);
    PressBack();
    EXPECT_TRUE(windows->BackWindows().empty());
    EXPECT_FALSE(windows->IsActive(WindowIds::game_quit_window));
    PressBack();
    EXPECT_TRUE(windows->IsActive(WindowIds::game_quit_window));
}

// A window with a closing animation stays on screen until the animation's end event; presses and the
// back key in between are not answered a second time.
TEST_F(WindowManagerTest, AWindowClosingThroughItsAnimationTakesNoSecondAnswer) {
    // Registered by hand because Probe's template has no closing animation. TearDown only
    // unregisters paths noted by Probe, hence the Unregister at the end.
    WindowTemplates::Register(WindowTemplatePath(WindowIds::notice_window), [](engine::GameObject& root) {
        windowkit::Body(root);
        root.AddComponent<ProbeWindow>();
        windowkit::AddLiftClose(root, 0.25f);
    });
    SetScreen(GAMESTATE::WorldMap);
    auto* window = windows->Open<ProbeWindow>(WindowIds::notice_window);
    ASSERT_NE(window, nullptr);
    Run(20);  // past the opening pop
    int closed = 0;
    window->CloseCall = [&] { ++closed; };
    window->Close();
    // Close has only started the animation: the window still counts as open but no longer accepts
    // input.
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(window->IsAccepting());
    // Both of these fall within the animation. The second Close must not lead to a second
    // CloseCall, and the press must neither reach BackButtonClick nor open the quit window.
    window->Close();
    PressBack();
    EXPECT_EQ(window->backs, 0);
    // The end event falls within these frames; after it the window is hidden and off the stack,
    // and closed shows that two Close calls ended in one closing.
    Run(20);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(windows->BackWindows().empty());
    EXPECT_FALSE(windows->IsActive(WindowIds::game_quit_window));  // the press went to the closing window
    WindowTemplates::Unregister(WindowTemplatePath(WindowIds::notice_window));
}

// Two windows keep the board from touches; closing one of them leaves it blocked.
TEST_F(WindowManagerTest, BoardTouchBlockingIsCountedAcrossWindows) {
    Probe(WindowIds::shop_window, true);
    Probe(WindowIds::item_buy_window, true);
    // Any state other than NotTouch would do. It has to be remembered when the first window blocks
    // the board and put back when the count reaches 0, not when it drops from 2 to 1.
    match->m_TouchState = TouchState::Switching;
    windows->Open(WindowIds::shop_window);
    windows->Open(WindowIds::item_buy_window);
    windows->Open(WindowIds::shop_window);  // again on top: still one count
    EXPECT_EQ(windows->BoardTouchBlocks(), 2);
    windows->Close(WindowIds::shop_window);
    EXPECT_EQ(match->m_TouchState, TouchState::NotTouch);
    windows->Close(WindowIds::item_buy_window);
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);

    windows->Open(WindowIds::shop_window);
    windows->Open(WindowIds::item_buy_window);
    // Closing everything at once has to release both counts; one left over would keep the board at
    // NotTouch.
    windows->CloseAll();
    EXPECT_EQ(windows->BoardTouchBlocks(), 0);
    EXPECT_EQ(match->m_TouchState, TouchState::Switching);
}

TEST_F(WindowManagerTest, ComingBackFromTheBackgroundPausesPlayAfterADueInterstitial) {
    Probe(WindowIds::shop_window);
    const struct Case {
        const char* name;
        GAMESTATE screen;
        MatchState state;
        bool adOnScreen, shopOpen, interstitialDue;
        bool pause;
        int interstitials;
        // Last and with a default, so only the row with a running cascade names a step and the
        // others get Wait.
        StepType step = StepType::Wait;
    } cases[] = {
        {"play", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, false, true, 0},
        {"play, interstitial due", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, true, true, 1},
        {"cascade over", GAMESTATE::ThreeMatch, MatchState::GameClear, false, false, true, false, 0},
        {"cascade under way", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, false, false, 0,
         StepType::Matching},
        {"ad on screen", GAMESTATE::ThreeMatch, MatchState::Playing, true, false, true, false, 0},
        {"shop open", GAMESTATE::ThreeMatch, MatchState::Playing, false, true, true, false, 0},
        {"map, interstitial due", GAMESTATE::WorldMap, MatchState::Playing, false, false, true, false, 1},
        {"map", GAMESTATE::WorldMap, MatchState::Playing, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows->CloseAll();
        SetScreen(c.screen);
        match->m_MatchState = c.state;
        match->m_StepType = c.step;
        int interstitials = 0;
        // Keeps the callback given to the interstitial, so the test decides when the ad closes and
        // can look at the screen before that.
        std::function<void()> pending;
        WindowAds::Override().isShowAd = [&c] { return c.adOnScreen; };
        WindowAds::Override().isInterstitial = [&c] { return c.interstitialDue; };
        WindowAds::Override().showInterstitial = [&](std::function<void()> done) {
            ++interstitials;
            pending = std::move(done);
        };
        if (c.shopOpen)
            windows->Open(WindowIds::shop_window);
        windows->OnApplicationPause(true);
        windows->OnApplicationPause(false);
        if (c.interstitials > 0) {
            EXPECT_FALSE(windows->IsActive(WindowIds::pause_window));  // not before the ad has closed
        }
        // Empty when no interstitial was shown. In play, running it brings the pause window; on
        // the map the ad is shown as well, but no pause follows.
        if (pending)
            pending();  // the ad closed
        EXPECT_EQ(windows->IsActive(WindowIds::pause_window), c.pause);
        EXPECT_EQ(interstitials, c.interstitials);
        EXPECT_FALSE(windows->isPause);
    }
}

}  // namespace
