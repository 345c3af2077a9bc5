#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;

// How Float tracks loaded from data reach properties the animation code does not know (a widget's alpha,
// a sprite's colour channel). A module registers a resolver per property name; a player asks it for a
// setter on the track's target object when a clip starts.
class FloatPropertyRegistry {
  public:
    using Setter = std::function<void(float)>;
    // Returns an empty setter when the object lacks what the property needs.
    using Resolver = std::function<Setter(GameObject& target)>;

    // Replaces any resolver of that name; an empty resolver removes it.
    static void Register(const std::string& property, Resolver resolver);
    // Empty when no resolver is registered or it found nothing on the object.
    static Setter Resolve(const std::string& property, GameObject& target);
    static void Clear();
};

}  // namespace engine
