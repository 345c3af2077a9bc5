#pragma once

#include "engine/input/PointerTestScene.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace engine::testing {

// A pointer scene with a UI camera and a 200 x 100 widget centred on the world origin under a panel.
class ButtonTestScene : public PointerTestScene {
  protected:
    UITexture* AddButtonWidget() {
        AddCamera("ui", 0);
        auto* root = scene.CreateGameObject("root");
        root->AddComponent<UIPanel>();
        auto* go = scene.CreateGameObject("button", root);
        auto* w = go->AddComponent<UITexture>();
        w->SetSize({200, 100});
        return w;
    }
};

}  // namespace engine::testing
