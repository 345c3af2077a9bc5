#pragma once

namespace engine {
class GameObject;
}
class OneButtonWindow;

namespace windowtemplates {

// The frame, title, picture, amount and notice shared by the one- and two-button windows, with the
// close button (the two-button window's closing action, the one-button window's plain exit) and the
// lifting close; returns the body, where the caller puts its buttons.
engine::GameObject* OneButtonLayout(engine::GameObject& root, OneButtonWindow& window);

}  // namespace windowtemplates
