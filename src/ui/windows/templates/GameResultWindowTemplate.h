#pragma once

namespace engine {
class GameObject;
}

namespace windowtemplates {

// Fills a window root with the result window.
void BuildGameResultWindow(engine::GameObject& root);

// Registers "ui/game_result_window".
void RegisterGameResultWindow();

}  // namespace windowtemplates
