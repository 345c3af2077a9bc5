#include "ui/windows/WindowManager.h"

#include "engine/scene/GameObject.h"
#include "ui/windows/GameContinueWindow.h"
#include "ui/windows/GameOverWindow.h"
#include "ui/windows/GameResultWindow.h"
#include "ui/windows/MissionWindow.h"

void WindowManager::Awake() {
    SceneInstance::Awake();
    MatchWindows::Register();
}

void WindowManager::OnDestroy() {
    MatchWindows::Unregister();
    SceneInstance::OnDestroy();
}

void WindowManager::CloseAll() {
    // Hiding is not closing: a window hidden this way runs no continuation and does not start play.
    engine::Component* windows[] = {m_missionWindow, m_resultWindow, m_continueWindow, m_gameOverWindow};
    for (engine::Component* window : windows)
        if (window)
            window->gameObject().SetActive(false);
}

bool WindowManager::OpenMissionWindow(const Stage& stage) {
    if (!m_missionWindow)
        return false;
    m_missionWindow->Open();
    m_missionWindow->MissioninfoSetting(stage);
    return true;
}

bool WindowManager::OpenResultWindow() {
    if (!m_resultWindow)
        return false;
    m_resultWindow->Open();
    return true;
}

bool WindowManager::OpenContinueWindow(GameContinueType continueType, int failCnt) {
    if (!m_continueWindow)
        return false;
    m_continueWindow->Open();
    m_continueWindow->SetUI(continueType, failCnt);
    return true;
}

bool WindowManager::OpenGameOverWindow() {
    if (!m_gameOverWindow)
        return false;
    m_gameOverWindow->Open();
    return true;
}
