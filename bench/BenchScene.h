#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace engine {
class Engine;
}

namespace bench {

// 500 sprites, 3000 looping move tweens (one on each sprite, the rest on plain objects) and 1000 tasks
// waiting on game time, seen by one camera.
void BuildBusyScene(engine::Engine& eng);

// Adds the counter "budget_%": the mean wall time of one iteration as a percentage of 1/60 s.
void ReportBudgetShare(benchmark::State& state, double seconds);

// Wall time of a benchmark loop.
class Stopwatch {
  public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    }

  private:
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace bench
