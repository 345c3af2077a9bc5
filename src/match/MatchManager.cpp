#include "match/MatchManager.h"

void MatchManager::SetBackground(int stage) {
    m_backgroundStage = stage;
    m_backgroundRequests.push_back(stage);
}

void MatchManager::StartGame(int stage) {
    m_currentStage = stage;
    m_startRequests.push_back(stage);
}
