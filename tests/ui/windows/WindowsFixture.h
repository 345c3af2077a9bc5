#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UiFixture.h"
#include "engine/core/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "foundation/startup/UI_Base.h"
#include "match/MatchManager.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/BackBaseWindow.h"
#include "ui/windows/WindowAds.h"
#include "ui/windows/WindowDimmer.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/WindowTemplates.h"

namespace windowtest {

// A screen root that only declares its state.
class TestScreen : public UI_Base {
  public:
    void StartUI() override {}
    void EndUI() override {}
};

// A window that counts what the window system asks of it.
class ProbeWindow : public BackBaseWindow {
  public:
    int inits = 0;
    int backs = 0;
    void OnInit() override { ++inits; }
    void BackButtonClick() override { ++backs; }
};

// A window manager with its root and dimmer over a screen root, a disabled match manager and the ad
// calls replaced by the test's; input open.
class WindowsFixture : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        WindowAds::ResetStatics();
        manager->IsTouch = true;
        screenRoot = scene.CreateGameObject("Screen")->AddComponent<TestScreen>();
        manager->m_CrruntUI = screenRoot;
        match = scene.CreateGameObject("MatchManager")->AddComponent<MatchManager>();
        match->SetEnabled(false);
        uiRoot = uikit::MakeUiObject(scene, "UIRoot", nullptr);
        windows = scene.CreateGameObject("WindowManager")->AddComponent<WindowManager>();
        windows->m_windowRoot = uikit::MakeUiObject(scene, "WindowRoot", uiRoot);
        windows->m_background = WindowDimmer::Build(*windows->m_windowRoot);
    }
    void TearDown() override {
        WindowAds::ResetStatics();
        for (const std::string& path : m_probes)
            WindowTemplates::Unregister(path);
        UiFixture::TearDown();
    }

    // Registers a probe template for the id; `blocks` makes it keep touches off the board.
    void Probe(WindowIds id, bool blocks = false) {
        const std::string path = WindowTemplatePath(id);
        WindowTemplates::Register(path, [blocks](engine::GameObject& root) {
            root.AddComponent<engine::UIPanel>();
            root.AddComponent<ProbeWindow>()->m_blocksBoardTouch = blocks;
        });
        m_probes.push_back(path);
    }
    ProbeWindow* Probed(WindowIds id) { return windows->GetWindow<ProbeWindow>(id); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            eng.Step();
    }
    void PressBack() {
        screen->Inject({.type = engine::BackendEvent::Type::KeyDown, .key = engine::Key::Escape});
        eng.Step();
        screen->Inject({.type = engine::BackendEvent::Type::KeyUp, .key = engine::Key::Escape});
        eng.Step();
    }
    void SetScreen(GAMESTATE state) { screenRoot->m_GameState = state; }
    engine::UIPanel* DimmerPanel() const { return windows->m_background->GetComponent<engine::UIPanel>(); }
    int PanelDepth(const BaseWindow* window) const {
        return window->gameObject().GetComponent<engine::UIPanel>()->depth;
    }

    TestScreen* screenRoot = nullptr;
    MatchManager* match = nullptr;
    engine::GameObject* uiRoot = nullptr;
    WindowManager* windows = nullptr;

  private:
    std::vector<std::string> m_probes;
};

}  // namespace windowtest
