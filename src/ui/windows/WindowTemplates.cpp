#include "ui/windows/WindowTemplates.h"

#include <map>
#include <memory>

#include "ui/windows/templates/WindowTemplateList.h"

namespace {

// Prefabs are keyed by address (pools, caches), so each path keeps one Prefab for the program's life.
std::map<std::string, std::unique_ptr<engine::Prefab>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<engine::Prefab>, std::less<>> registry;
    return registry;
}

}  // namespace

void WindowTemplates::Register(const std::string& path, Builder builder) {
    auto& slot = Registry()[path];
    const std::string name = path.substr(path.rfind('/') + 1);
    if (!slot)
        slot = std::make_unique<engine::Prefab>();
    slot->name = name;
    slot->build = std::move(builder);
}

const engine::Prefab* WindowTemplates::Find(std::string_view path) {
    auto it = Registry().find(path);
    return it == Registry().end() || !it->second->build ? nullptr : it->second.get();
}

void WindowTemplates::Unregister(const std::string& path) {
    auto it = Registry().find(path);
    if (it != Registry().end())
        it->second->build = nullptr;  // the Prefab stays: copies made from it may still name it
}

void WindowTemplates::RegisterGameWindows() {
    windowtemplates::RegisterAll();
}
