/*
 * Makes the cameras, objects, sprites and labels the screens are put together from, so that layer,
 * scale and font are decided in one place. Callers load an atlas, make an object with MakeUiObject
 * and then add widgets to it. Art that cannot be found is logged and building goes on.
 */
#include "ui/kit/UiKit.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "foundation/tables/FontManager.h"
#include "foundation/tables/TextLocalization.h"

namespace uikit {

bool LoadAtlas(const std::string& path) {
    // The atlas counts as loaded once its texture is in the store.
    if (engine::TextureStore::Find(path + ".png"))
        return true;  // loaded by an earlier scene
    std::string error;
    if (engine::SpriteStore::LoadAtlas(path, &error))
        return true;
    engine::EngineLog::Error("art: " + error);
    return false;
}

engine::Camera* MakeCamera(engine::Scene& scene, const std::string& name, float orthographicSize, bool ui,
                           engine::Color background) {
    auto* cam = scene.CreateGameObject(name)->AddComponent<engine::Camera>();
    cam->orthographicSize = orthographicSize;
    cam->transform().SetPosition({0, 0, -10});
    cam->backgroundColor = background;
    if (ui) {
        cam->depth = 1;
        cam->cullingMask = 1u << kUiLayer;
        // Clearing depth but not colour keeps the board's picture behind the UI.
        cam->clearFlags = engine::Camera::ClearFlags::DepthOnly;
    } else {
        cam->cullingMask = ~(1u << kUiLayer);
    }
    return cam;
}

engine::GameObject* MakeUiObject(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                 engine::Vec3 position) {
    engine::GameObject* go = scene.CreateGameObject(name, parent);
    go->SetLayer(kUiLayer);
    if (!parent) {
        // A camera of size 1 sees 2 world units in height, so 1136 UI units scaled by 2 / 1136
        // fill it exactly. Children inherit the scale and are placed in UI units.
        go->transform().SetLocalScale(engine::Vec3::One() * (2.0f / kUiUnitsTall));
        go->AddComponent<engine::UIPanel>();
    }
    go->transform().SetLocalPosition(position);
    return go;
}

engine::UISprite* AddSprite(engine::GameObject* go, const std::string& sprite, engine::Vec2 size, int depth,
                            engine::UISprite::Type type) {
    auto* s = go->AddComponent<engine::UISprite>();
    // After a failed lookup the widget still gets its size and depth, so the layout holds.
    if (!sprite.empty() && !s->SetSprite(sprite))  // empty: the code picks the sprite later
        engine::EngineLog::Error("art: no sprite '" + sprite + "'");
    s->type = type;
    s->SetSize(size);
    s->depth = depth;
    return s;
}

engine::UILabel* AddLabel(engine::GameObject* go, int fontSize, engine::Vec2 size, int depth,
                          engine::Color colour) {
    return FontManager::AddLabel(go, fontSize, size, depth, colour);
}

engine::UILabel* AddTextLabel(engine::GameObject* go, int textId, int fontSize, engine::Vec2 size, int depth,
                              engine::Color colour) {
    engine::UILabel* label = AddLabel(go, fontSize, size, depth, colour);
    go->AddComponent<TextLocalization>()->TextIndex = textId;
    return label;
}

}  // namespace uikit
