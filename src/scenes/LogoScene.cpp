/*
 * Builds the logo scene: a camera, a hidden logo sprite and a Splash component that receives the
 * logo object and decides when it appears.
 */
#include "scenes/LogoScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "foundation/startup/Splash.h"
#include "ui/kit/UiKit.h"

namespace scenes {

namespace {

void BuildLogo(engine::Scene& scene) {
    uikit::LoadAtlas("Art/Logo");
    uikit::MakeCamera(scene, "LogoCamera", 5.9f, false, engine::Color::FromHex(0xFFF6EE));

    engine::GameObject* logo = scene.CreateGameObject("Logo");
    auto* sprite = logo->AddComponent<engine::SpriteRenderer>();
    // Found by name, so the logo atlas has to be loaded before this line.
    sprite->sprite = engine::SpriteStore::Find("logo");
    logo->SetActive(false);  // the splash shows it

    // Splash is handed the object directly, so it can reach the logo while that is inactive.
    scene.CreateGameObject("Splash")->AddComponent<Splash>()->m_logo = logo;
}

}  // namespace

void RegisterLogoScene() {
    engine::SceneManager::Register(kLogoSceneName, BuildLogo);
}

}  // namespace scenes
