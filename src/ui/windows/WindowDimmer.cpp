/*
 * Builds the hidden veil that WindowManager later shows, hides and re-sorts through the UIPanel
 * added here.
 */
#include "ui/windows/WindowDimmer.h"

#include "engine/input/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIPanel.h"
#include "ui/kit/UiKit.h"
#include "ui/windows/templates/WindowKit.h"

engine::GameObject* WindowDimmer::Build(engine::GameObject& windowRoot) {
    uikit::LoadAtlas(windowkit::kAtlas);
    engine::GameObject* dimmer = uikit::MakeUiObject(windowRoot.scene(), "WindowBackground", &windowRoot);
    // Only a starting depth: WindowManager::BackgroundSetting sets it anew whenever the window
    // stack changes.
    dimmer->AddComponent<engine::UIPanel>()->depth = 10;
    engine::UISprite* veil = uikit::AddSprite(dimmer, "win_dim", {kWidth, kHeight}, 0);
    veil->color = engine::Color{0.05f, 0.02f, 0.12f, 1};
    veil->alpha = kAlpha;
    // The collider has the veil's size, so presses are taken wherever the veil is drawn.
    dimmer->AddComponent<engine::BoxCollider>()->size = {kWidth, kHeight};
    dimmer->SetActive(false);
    return dimmer;
}
