#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Prefab.h"
#include "ui/windows/WindowIds.h"

namespace engine {
class GameObject;
}

// The window templates by resource path ("ui/" + the WindowIds member name, see WindowTemplatePath). A
// builder fills a fresh root object named after the template: widgets laid out for the 1136-unit
// reference height, one UIPanel on the root (the window manager moves its depth), a window component
// derived from BaseWindow on the root, and the buttons bound to the window's handlers.
//
// Template files register from a function the scene assembly calls (the game's own windows through
// RegisterGameWindows); registering a path again replaces its builder.
class WindowTemplates {
  public:
    using Builder = std::function<void(engine::GameObject& root)>;

    static void Register(const std::string& path, Builder builder);
    // Null when nothing is registered under the path.
    static const engine::Prefab* Find(std::string_view path);
    static void Unregister(const std::string& path);
    // Registers the templates of the windows in src/ui/windows/templates.
    static void RegisterGameWindows();
};
