#pragma once

#include "engine/scene/GameObject.h"

namespace engine {

// The scene object a transform tween moves: given as the object, its transform or one of its components.
struct TweenTarget {
    GameObject* object = nullptr;
    TweenTarget(GameObject* go) : object(go) {}                                  // NOLINT: implicit by design
    TweenTarget(Transform& t) : object(&t.gameObject()) {}                       // NOLINT
    TweenTarget(Transform* t) : object(t ? &t->gameObject() : nullptr) {}        // NOLINT
    TweenTarget(const Component* c) : object(c ? &c->gameObject() : nullptr) {}  // NOLINT
};

}  // namespace engine
