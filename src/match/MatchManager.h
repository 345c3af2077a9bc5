#pragma once

#include <vector>

#include "foundation/startup/SceneInstance.h"

// The single stage controller. For now it only takes the requests that the game manager makes when a
// stage starts and keeps them; the board, the steps and the rest come with the match engine.
class MatchManager : public SceneInstance<MatchManager> {
  public:
    // Shows the board background of a stage.
    void SetBackground(int stage);
    // Starts stage `stage`.
    void StartGame(int stage);

    int BackgroundStage() const { return m_backgroundStage; }
    int CurrentStage() const { return m_currentStage; }
    // Every request in the order it came.
    const std::vector<int>& BackgroundRequests() const { return m_backgroundRequests; }
    const std::vector<int>& StartRequests() const { return m_startRequests; }

  private:
    int m_backgroundStage = 0;  // 0: none shown yet
    int m_currentStage = 0;     // 0: no stage started
    std::vector<int> m_backgroundRequests;
    std::vector<int> m_startRequests;
};
