#pragma once

// What the start-up sequence shows while it loads: the title screen's loading bar. The title screen
// implements it; the game manager only knows this much of it.
class IStartupDisplay {
  public:
    virtual ~IStartupDisplay() = default;
    // Shows the empty bar and its background, hides the progress text.
    virtual void ProgressLoading() = 0;
    // Advances the bar by one step.
    virtual void ProgressState() = 0;
    // Hides the bar and moves on from the title screen.
    virtual void ProgressLoadingEnd() = 0;
};
