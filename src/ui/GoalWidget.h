#pragma once

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// One goal as the display and the goal window show it: an icon and a count.
struct GoalWidget {
    engine::GameObject* root = nullptr;
    engine::UISprite* icon = nullptr;
    engine::UILabel* count = nullptr;
};
