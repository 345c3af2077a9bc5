#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class TaskScheduler;
struct TaskEntry;

// What a task can wait on. Each resumes in the phase named, never in the same pass it suspended in.
struct NextFrame {};  // the task phase of the next frame
struct Seconds {      // the first frame at which this much game time has passed
    float seconds;
};
struct EndOfFrame {};  // the end-of-frame phase (this frame's, when awaited before it)
struct FixedStep {};   // right after the next fixed-rate step
struct WaitUntil {     // the first task phase (from the next frame on) at which pred() holds
    std::function<bool()> pred;
};

class TaskHandle;

// A multi-frame task: a C++20 coroutine owned by a component. Write tasks as member functions that take
// their arguments by value; a coroutine lambda capturing by reference dangles.
class [[nodiscard]] Task {
  public:
    struct promise_type {
        TaskEntry* entry = nullptr;            // the scheduler entry of the root task
        std::coroutine_handle<> continuation;  // the task awaiting this one, if any
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct WaitAwaiter {
            promise_type* self;
            int kind;
            float seconds;
            std::function<bool()> pred;
            uint64_t taskId;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<> h);
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame) { return {this, 0, 0.f, {}, 0}; }
        WaitAwaiter await_transform(Seconds s) { return {this, 1, s.seconds, {}, 0}; }
        WaitAwaiter await_transform(EndOfFrame) { return {this, 2, 0.f, {}, 0}; }
        WaitAwaiter await_transform(FixedStep) { return {this, 3, 0.f, {}, 0}; }
        WaitAwaiter await_transform(WaitUntil w) { return {this, 4, 0.f, std::move(w.pred), 0}; }
        WaitAwaiter await_transform(const TaskHandle& other);

        // Awaiting a child task runs it at once, as part of this task; this one continues when it ends.
        struct ChildAwaiter {
            promise_type* self;
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> h) noexcept {
                child.promise().entry = self->entry;
                child.promise().continuation = h;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().error)
                    std::rethrow_exception(child.promise().error);
            }
        };
        // The child frame lives in the awaiting frame, so abandoning the parent frees both.
        struct OwnedChildAwaiter : ChildAwaiter {
            OwnedChildAwaiter(promise_type* p, std::coroutine_handle<promise_type> h) : ChildAwaiter{p, h} {}
            OwnedChildAwaiter(OwnedChildAwaiter&& o) noexcept
                : ChildAwaiter{o.self, std::exchange(o.child, {})} {}
            OwnedChildAwaiter(const OwnedChildAwaiter&) = delete;
            ~OwnedChildAwaiter() {
                if (child)
                    child.destroy();
            }
        };
        OwnedChildAwaiter await_transform(Task&& child);
    };

    Task() = default;
    Task(Task&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }
    bool Valid() const { return static_cast<bool>(m_handle); }

  private:
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> h) : m_handle(h) {}
    void Reset() {
        if (m_handle)
            m_handle.destroy();
        m_handle = {};
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_handle, {}); }

    std::coroutine_handle<promise_type> m_handle;
};

inline Task::promise_type::OwnedChildAwaiter Task::promise_type::await_transform(Task&& child) {
    return OwnedChildAwaiter(this, child.Release());
}

// Names a running task; stays valid (and reports not running) after the task ends or is stopped.
class TaskHandle {
  public:
    TaskHandle() = default;
    bool IsRunning() const;
    void Stop() const;
    uint64_t Id() const { return m_id; }
    bool operator==(const TaskHandle&) const = default;

  private:
    friend class TaskScheduler;
    TaskHandle(TaskScheduler* s, uint64_t id) : m_scheduler(s), m_id(id) {}
    TaskScheduler* m_scheduler = nullptr;
    uint64_t m_id = 0;  // 0: no task
};

}  // namespace engine
