#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/task/Task.h"

namespace engine {

class Component;

enum class TaskWait : uint8_t { None, NextFrame, Seconds, EndOfFrame, FixedStep, Until, OtherTask };

struct TaskEntry {
    uint64_t id = 0;
    Component* owner = nullptr;  // valid while ownerId is alive
    ObjectId ownerId;
    std::coroutine_handle<Task::promise_type> root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine, resumed next
    TaskWait wait = TaskWait::None;
    double waitStart = 0;  // game time at the suspension
    float waitSeconds = 0;
    uint64_t waitFrame = 0;  // frame of the suspension
    uint64_t waitPass = 0;   // pass counter at the suspension
    std::function<bool()> pred;
    uint64_t waitTask = 0;
    int executing = 0;  // >0 while its coroutine runs (stop is deferred to the next suspension)
    bool finished = false;
    bool stopRequested = false;
};

// Runs tasks and delayed calls on the engine clock. Main thread only.
class TaskScheduler {
  public:
    TaskScheduler() = default;
    ~TaskScheduler();

    TaskHandle Start(Component* owner, Task task);
    void Stop(uint64_t id);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const;

    void Invoke(Component* owner, std::function<void()> fn, float seconds, float interval);
    void CancelInvokes(const Component* owner);
    bool HasInvokes(const Component* owner) const;

    // Phases (the engine calls these in its fixed order).
    void ResumeFrame(uint64_t frame, double time);  // delayed calls, then tasks
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    // Current clock as the engine last set it; used by suspending tasks.
    void SetClock(uint64_t frame, double time) {
        m_frame = frame;
        m_time = time;
    }

    void Suspend(TaskEntry* e, int kind, float seconds, std::function<bool()> pred, uint64_t taskId,
                 std::coroutine_handle<> leaf);
    void Clear();

  private:
    struct Delayed {
        Component* owner;
        ObjectId ownerId;
        std::function<void()> fn;
        double due;
        float interval;  // <0: one-shot
        uint64_t frame;  // scheduling frame; never runs in it
        bool cancelled = false;
    };
    void Resume(TaskEntry* e);
    void Finish(TaskEntry* e);
    void Compact();
    bool Ready(const TaskEntry& e, TaskWait phase, uint64_t pass) const;

    std::vector<std::unique_ptr<TaskEntry>> m_entries;  // start order
    std::vector<Delayed> m_delayed;
    uint64_t m_nextId = 1;
    uint64_t m_frame = 0;
    double m_time = 0;
    uint64_t m_pass = 1;
    int m_walking = 0;
};

}  // namespace engine
