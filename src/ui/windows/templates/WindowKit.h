#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class BaseWindow;

// Building blocks of the window templates (atlas "Art/Windows"), in UI units of the 1136-unit reference
// height: a window is at most 600 wide so it fits the 639-unit width of a 16:9 screen.
namespace windowkit {

inline constexpr const char* kAtlas = "Art/Windows";

enum class ButtonColour { Green, Blue, Orange, Red, Purple };

// Makes the root a window: its UIPanel (the depth the window manager moves) and the "Body" child that
// holds everything and that the closing animation moves. Loads the atlas.
engine::GameObject* Body(engine::GameObject& root);
struct FrameParts {
    engine::GameObject* frame = nullptr;  // carries a collider that keeps presses off what lies behind
    engine::UILabel* title = nullptr;     // on the ribbon at the frame's top edge
};
// The frame of a window centred on the body, with its ribbon title.
FrameParts Frame(engine::GameObject* body, engine::Vec2 size, float titleWidth = 360);
// A lighter panel inside the frame.
engine::UISprite* Inset(engine::GameObject* body, const std::string& name, engine::Vec3 at,
                        engine::Vec2 size);

engine::UILabel* Label(engine::GameObject* parent, const std::string& name, engine::Vec3 at, int fontSize,
                       engine::Vec2 size, engine::Color colour);
engine::UILabel* TextLabel(engine::GameObject* parent, const std::string& name, engine::Vec3 at, int textId,
                           int fontSize, engine::Vec2 size, engine::Color colour);
engine::UISprite* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                         engine::Vec3 at, engine::Vec2 size);

// `handler` runs on a click only while the screens take input (GameManager::IsTouch) and the window
// accepts answers (shown and not closing).
std::function<void()> Gated(BaseWindow* window, std::function<void()> handler);
struct ButtonParts {
    engine::GameObject* button = nullptr;
    engine::UILabel* text = nullptr;  // the child "Text"
};
// A candy button; its label shows text `textId` (negative: the code writes it).
ButtonParts Button(engine::GameObject* parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                   ButtonColour colour, int textId, BaseWindow* window, std::function<void()> handler);
// Makes any object clickable over `size` with a gated handler.
void Clickable(engine::GameObject* obj, engine::Vec2 size, BaseWindow* window, std::function<void()> handler);
// The round close button at the frame's upper-right corner.
void CloseButton(engine::GameObject* parent, engine::Vec3 at, BaseWindow* window,
                 std::function<void()> handler);

// Closing animations on the root, moving the body: dropping (Banner, "TO_BOTTOM") or lifting (Child,
// "TO_TOP"), each with an opening pop.
void AddDropClose(engine::GameObject& root, float seconds);
void AddLiftClose(engine::GameObject& root, float seconds);

inline const engine::Color kInk = engine::Color::FromHex(0x3B1F5E);
inline const engine::Color kTitleInk = engine::Color::White();
inline const engine::Color kButtonInk = engine::Color::White();

}  // namespace windowkit
