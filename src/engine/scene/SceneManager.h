#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Scene;

// Scenes are built by code registered under a name.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    // Process-wide registry of scene builders; later registrations replace earlier ones.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static const Builder* Find(const std::string& name);

  private:
    static std::map<std::string, Builder>& Registry();
};

}  // namespace engine
