#pragma once

#include "engine/core/Object.h"

namespace engine {

// The object whose lifetime bounds a tween: the tween dies silently with it. Null means unowned.
struct TweenOwner {
    ObjectId id;
    TweenOwner(const Object* owner) : id(owner ? owner->Id() : ObjectId{}) {}  // NOLINT: implicit by design
    TweenOwner(ObjectId owner) : id(owner) {}                                  // NOLINT
    template <class T>
    TweenOwner(const Ref<T>& owner) : id(owner.Id()) {}  // NOLINT
};

}  // namespace engine
