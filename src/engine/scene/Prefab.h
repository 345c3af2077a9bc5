#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// A template: a builder that fills a fresh root object (named after the prefab) with components and
// children. Its address is its identity, so pools can key on it.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;
};

}  // namespace engine
