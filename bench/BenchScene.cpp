/*
 * Fills an engine with a fixed load for the frame benchmarks and turns their wall time into a
 * share of a 60 fps frame. BuildBusyScene runs once before the timed loop, and ReportBudgetShare
 * once after it with the total time.
 */
#include "BenchScene.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace bench {

namespace {

class Sleeper : public engine::Component {
  public:
    // Wakes once in 1000 seconds of game time, so a benchmark measures the cost of waiting tasks
    // rather than of resumed ones.
    engine::Task Doze() {
        for (;;)
            co_await engine::Seconds{1000.f};
    }
};

const engine::Sprite* BenchSprite() {
    engine::Image img;
    img.width = img.height = 64;
    img.rgba.assign(64 * 64 * 4, 255);
    const engine::TextureId tex = engine::TextureStore::Add("bench/white", img);
    return engine::SpriteStore::FromTexture("bench/white", tex, 100);
}

}  // namespace

void BuildBusyScene(engine::Engine& eng) {
    engine::Scene& scene = eng.CreateEmptyScene("bench");
    eng.tweens().SetCapacity(3000, 1000);
    auto* cam = scene.CreateGameObject("camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 5.9f;
    cam->transform().SetPosition({0, 0, -10});
    const engine::Sprite* sprite = BenchSprite();
    for (int i = 0; i < 3000; ++i) {
        engine::GameObject* go = scene.CreateGameObject("obj");
        // Centres a 9 x 9 grid on the origin: column 0 lies at -2.88 and column 8 at 8 * 0.72 -
        // 2.88 = 2.88. Object 81 lands on object 0's cell again, so the objects pile up.
        const float x = static_cast<float>(i % 9) * 0.72f - 2.88f;
        const float y = static_cast<float>((i / 9) % 9) * 0.72f - 2.88f;
        go->transform().SetPosition({x, y, 0});
        if (i < 500) {
            auto* sr = go->AddComponent<engine::SpriteRenderer>();
            sr->sprite = sprite;
            sr->sortingOrder = i % 4;
        }
        // The seven durations, 1.0 to 1.6 seconds, keep the tweens from all turning in the same
        // frame, and endless loops keep the load constant.
        engine::Tweens::Move(go, {x, y + 0.72f, 0}, 1.0f + static_cast<float>(i % 7) * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::GameObject* holder = scene.CreateGameObject("sleepers");
    for (int i = 0; i < 1000; ++i) {
        auto* s = holder->AddComponent<Sleeper>();
        s->StartTask(s->Doze());
    }
}

void ReportBudgetShare(benchmark::State& state, double seconds) {
    constexpr double kBudgetSeconds = 1.0 / 60.0;
    // Half a second over 100 iterations is 5 ms each, or 30 percent. No iterations gives 0 instead
    // of a division by zero.
    const double perFrame = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
    state.counters["budget_%"] = perFrame / kBudgetSeconds * 100.0;
}

}  // namespace bench
