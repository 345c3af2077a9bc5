// One busy frame of the engine: 3000 running tweens, 1000 waiting tasks and 500 sprites, measured as a
// share of the 16.7 ms budget of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScene.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/core/Engine.h"

namespace {

void HeadlessFrame(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>(1080, 1920));
    bench::BuildBusyScene(eng);
    for (int i = 0; i < 5; ++i)
        eng.Step();  // tweens started, pools warm
    bench::Stopwatch watch;
    for (auto _ : state)
        eng.Step();
    bench::ReportBudgetShare(state, watch.Seconds());
}
BENCHMARK(HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The same frame, drawn into pixels by the software renderer at phone resolution.
void OffscreenFrame(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::OffscreenBackend>(1080, 1920));
    bench::BuildBusyScene(eng);
    for (int i = 0; i < 5; ++i)
        eng.Step();
    bench::Stopwatch watch;
    for (auto _ : state)
        eng.Step();
    bench::ReportBudgetShare(state, watch.Seconds());
}
BENCHMARK(OffscreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
