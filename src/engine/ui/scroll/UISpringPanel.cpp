#include "engine/ui/scroll/UISpringPanel.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/scroll/UIScrollView.h"

namespace engine {

namespace {
// Closer than this the spring snaps onto the target, so it ends in bounded time.
constexpr float kSnapDistance = 0.05f;
}  // namespace

UISpringPanel* UISpringPanel::Begin(GameObject& go, Vec3 position, float strength) {
    auto* spring = go.GetComponent<UISpringPanel>();
    if (!spring)
        spring = go.AddComponent<UISpringPanel>();
    spring->target = position;
    spring->strength = strength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void UISpringPanel::Update() {
    Advance(Engine::Current().DeltaTime());
}

void UISpringPanel::Advance(float dt) {
    const Vec3 pos = transform().LocalPosition();
    Vec3 next = target;
    if (strength > 0) {
        // The same share of the distance per second whatever the frame rate.
        next = pos + (target - pos) * (1 - std::exp(-strength * dt));
        if (Vec3::Distance(next, target) < kSnapDistance)
            next = target;
    }
    UIScrollView::PlaceClipped(gameObject(), next);
    if (!(next == target))
        return;
    SetEnabled(false);
    if (auto* sv = gameObject().GetComponent<UIScrollView>())
        sv->CheckStopped();
    // Taken out first: the handler may start a new spring with a new callback.
    const std::function<void()> done = std::exchange(onFinished, nullptr);
    if (done)
        done();
}

}  // namespace engine
