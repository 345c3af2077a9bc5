#include "ui/windows/WindowManager.h"

#include "engine/scene/GameObject.h"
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
    // Hiding is not closing: a window hidden this way does not start play.
    if (m_missionWindow)
        m_missionWindow->gameObject().SetActive(false);
}

bool WindowManager::OpenMissionWindow(const Stage& stage) {
    if (!m_missionWindow)
        return false;
    m_missionWindow->Open();
    m_missionWindow->MissioninfoSetting(stage);
    return true;
}
