#pragma once

#include <string>
#include <vector>

#include "foundation/startup/SceneInstance.h"

// The game-services client, as a local stand-in: sign-in is a switch, and every score and achievement
// report is kept in order (and logged) instead of being posted.
class GPGS_Manager : public SceneInstance<GPGS_Manager> {
  public:
    struct ScoreReport {
        std::string id;
        long long value = 0;
    };
    struct ProgressReport {
        std::string id;
        float value = 0;  // 100 unlocks
    };

    bool IsSignedIn() const { return m_signedIn; }
    // Signs in: the game manager's record is marked signed in and 1 is stored under "Login".
    void SignIn();
    void SignOut();

    // Posts a score to a leaderboard; the outcome is only logged.
    void ReportScore(const std::string& id, long long value);
    // Reports achievement progress; the outcome is only logged.
    void ReportProgress(const std::string& id, float value);
    // Activates the client and places its pop-ups at the top of the screen.
    void TestResetupPopups();

    const std::vector<ScoreReport>& Scores() const { return m_scores; }
    const std::vector<ProgressReport>& Progress() const { return m_progress; }
    bool PopupsAtTop() const { return m_popupsAtTop; }

  private:
    std::vector<ScoreReport> m_scores;
    std::vector<ProgressReport> m_progress;
    bool m_signedIn = false;
    bool m_popupsAtTop = false;
};
