#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Moves its object smoothly to a local position, closing a share of the distance every frame set by
// strength (per second), and then disables itself. A clipping panel on the object keeps its window in
// place while it moves (UIScrollView::MoveClipped).
class UISpringPanel : public Component {
  public:
    Vec3 target;
    float strength = 10;
    // Called once each time the target is reached (set it again after Begin when needed).
    std::function<void()> onFinished;

    // Targets `position` on `go`'s spring (added when missing), enables it and returns it. A
    // non-positive strength snaps at the next update.
    static UISpringPanel* Begin(GameObject& go, Vec3 position, float strength);

    void Update() override;

  private:
    void Advance(float dt);
};

}  // namespace engine
