/*
 * Shows the logo object if the scene set one, waits 0.9 seconds, then loads the "Threematch"
 * scene.
 */
#include "foundation/startup/Splash.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

void Splash::Start() {
    StartTask(ShowLogo());
}

engine::Task Splash::ShowLogo() {
    if (m_logo)
        m_logo->SetActive(true);
    co_await engine::Seconds{kShowSeconds};
    engine::Engine::Current().LoadScene(kGameScene);
}
