#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UISprite.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class UILabel;
}  // namespace engine

// Small builders of UI objects shared by the screens, windows and scenes.
namespace uikit {

inline constexpr int kUiLayer = 5;
// UI units across the height of a 16:9 screen (UI camera size 1); the width stays 9/16 of it.
inline constexpr float kUiUnitsTall = 1136;

// Loads an atlas of the generated art once; false (logged) when it is missing.
bool LoadAtlas(const std::string& path);

// A camera at z -10 that sees every layer but the UI (board) or only the UI (drawn over the board).
engine::Camera* MakeCamera(engine::Scene& scene, const std::string& name, float orthographicSize, bool ui,
                           engine::Color background);

// A UI object on the UI layer; with no parent it becomes a UI root scaled to kUiUnitsTall.
engine::GameObject* MakeUiObject(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                 engine::Vec3 position = {});
engine::UISprite* AddSprite(engine::GameObject* go, const std::string& sprite, engine::Vec2 size, int depth,
                            engine::UISprite::Type type = engine::UISprite::Type::Simple);
// A label that shows a text id in the current language, with the language's font.
engine::UILabel* AddTextLabel(engine::GameObject* go, int textId, int fontSize, engine::Vec2 size, int depth,
                              engine::Color colour);
// A label whose text the code writes (numbers), with the font of the current language.
engine::UILabel* AddLabel(engine::GameObject* go, int fontSize, engine::Vec2 size, int depth,
                          engine::Color colour);

}  // namespace uikit
