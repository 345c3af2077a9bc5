#pragma once

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

// One goal as the display and the goal window show it: an icon and a count, and on the display a
// check mark once the goal is met and a flash when a goal sprite lands.
struct GoalWidget {
    engine::GameObject* root = nullptr;
    engine::UISprite* icon = nullptr;
    engine::UILabel* count = nullptr;
    engine::GameObject* check = nullptr;  // may be null: the count then shows 0
    engine::GameObject* hit = nullptr;    // may be null
    float iconSize = 76;                  // the icon's longer side in display units
};
