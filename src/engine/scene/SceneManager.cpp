/*
 * Keeps scene builders in one map shared by the whole process, from which they are looked up by
 * name.
 */
#include "engine/scene/SceneManager.h"

namespace engine {

std::map<std::string, SceneManager::Builder>& SceneManager::Registry() {
    // Made on first use, so a registration during static initialisation finds it ready.
    static std::map<std::string, Builder> registry;
    return registry;
}

void SceneManager::Register(const std::string& name, Builder builder) {
    Registry()[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) {
    return Registry().count(name) != 0;
}

const SceneManager::Builder* SceneManager::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace engine
