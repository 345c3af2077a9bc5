/*
 * Runs coroutine tasks and delayed calls by polling. A coroutine that awaits lands in Suspend,
 * which records the wait condition and the handle to resume in its TaskEntry; ResumeFrame,
 * ResumeEndOfFrame and ResumeFixedStep then ask Ready about each entry and call Resume. Finish
 * ends a task and destroys its frame, but the entry itself is erased only by Compact, once
 * m_walking is back to zero. That counter matters because resumed code can start or stop tasks
 * while a loop over m_entries is under way.
 */
#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Frame times are exact multiples of the frame length; this absorbs float rounding of the wait.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// A nested coroutine hands control straight to the one awaiting it. A root has no continuation, so
// it marks its entry finished and returns the no-op handle, which sends control back to Resume.
std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation)
        return p.continuation;
    if (p.entry)
        p.entry->finished = true;
    return std::noop_coroutine();
}

void Task::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
    if (Engine* eng = Engine::TryCurrent())
        eng->tasks().Suspend(self->entry, kind, seconds, std::move(pred), taskId, h);
}

// The 5 is an index into the kinds table in Suspend and selects OtherTask, so the two must change
// together.
Task::promise_type::WaitAwaiter Task::promise_type::await_transform(const TaskHandle& other) {
    return {this, 5, 0.f, {}, other.Id()};
}

// Ids start at 1, so an id of 0 means the handle refers to no task.
bool TaskHandle::IsRunning() const {
    return m_scheduler && m_id && m_scheduler->IsRunning(m_id);
}

void TaskHandle::Stop() const {
    if (m_scheduler && m_id)
        m_scheduler->Stop(m_id);
}

TaskScheduler::~TaskScheduler() {
    Clear();
}

void TaskScheduler::Clear() {
    for (auto& e : m_entries)
        if (e->root && e->executing == 0) {
            e->root.destroy();
            e->root = {};
        }
    m_entries.clear();
    m_delayed.clear();
}

// The task runs up to its first suspension before this returns, so the handle may already report
// not running.
TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    if (!task.Valid())
        return {};
    auto entry = std::make_unique<TaskEntry>();
    TaskEntry* e = entry.get();
    e->id = m_nextId++;
    e->owner = owner;
    e->ownerId = owner ? owner->Id() : ObjectId{};
    e->root = task.Release();
    e->root.promise().entry = e;
    e->leaf = e->root;
    m_entries.push_back(std::move(entry));
    // Copied now because a task that ends in its first step is erased by Compact below, which
    // leaves e dangling.
    const uint64_t id = e->id;
    ++m_walking;
    Resume(e);  // the first step runs inside the starting call
    --m_walking;
    Compact();
    return TaskHandle(this, id);
}

void TaskScheduler::Suspend(TaskEntry* e, int kind, float seconds, std::function<bool()> pred,
                            uint64_t taskId, std::coroutine_handle<> leaf) {
    if (!e)
        return;
    static constexpr TaskWait kinds[] = {TaskWait::NextFrame, TaskWait::Seconds, TaskWait::EndOfFrame,
                                         TaskWait::FixedStep, TaskWait::Until,   TaskWait::OtherTask};
    e->wait = kinds[kind];
    e->leaf = leaf;
    // The frame and pass stamps below let Ready refuse a task in the same frame or pass in which
    // it suspended.
    e->waitStart = m_time;
    e->waitSeconds = seconds;
    e->waitFrame = m_frame;
    e->waitPass = m_pass;
    e->pred = std::move(pred);
    e->waitTask = taskId;
}

void TaskScheduler::Resume(TaskEntry* e) {
    if (e->finished || !e->root)
        return;
    // Ready rejects None, so the entry is not picked up again until Suspend records a new wait.
    e->wait = TaskWait::None;
    // While this is above zero, Finish only requests the stop, since a running coroutine's frame
    // must not be destroyed.
    ++e->executing;
    e->leaf.resume();
    --e->executing;
    if (e->root.promise().error) {
        // Rethrown only to get at the message; the exception ends this task and the other tasks
        // carry on.
        try {
            std::rethrow_exception(e->root.promise().error);
        } catch (const std::exception& ex) {
            EngineLog::Error(std::string("task failed: ") + ex.what());
        } catch (...) {
            EngineLog::Error("task failed");
        }
        e->finished = true;
    }
    if (e->finished || e->stopRequested)
        Finish(e);
}

void TaskScheduler::Finish(TaskEntry* e) {
    e->finished = true;
    if (e->executing > 0) {
        e->stopRequested = true;  // destroyed once its coroutine suspends
        return;
    }
    e->pred = nullptr;
    if (e->root) {
        // Cleared before the destroy, so a nested Finish on this entry finds no root and cannot
        // destroy it twice.
        auto root = e->root;
        e->root = {};
        // The frame's destructors may stop other tasks (a disabled object stops its own): keep
        // every entry, this one included, alive until the walk that called us ends.
        ++m_walking;
        root.destroy();
        --m_walking;
    }
}

void TaskScheduler::Stop(uint64_t id) {
    ++m_walking;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i]->id == id && !m_entries[i]->finished) {
            Finish(m_entries[i].get());
            break;
        }
    --m_walking;
    Compact();
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    if (!owner)
        return;
    ++m_walking;
    // Indexed rather than iterated, because destructors run by Finish may start tasks and
    // reallocate m_entries.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        TaskEntry* e = m_entries[i].get();
        // The id is compared as well, since a new component can occupy the address of a dead one.
        if (e->owner == owner && e->ownerId == owner->Id() && !e->finished)
            Finish(e);
    }
    --m_walking;
    Compact();
}

bool TaskScheduler::IsRunning(uint64_t id) const {
    for (const auto& e : m_entries)
        if (e->id == id)
            return !e->finished;
    return false;
}

size_t TaskScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) { return !e->finished; }));
}

void TaskScheduler::Invoke(Component* owner, std::function<void()> fn, float seconds, float interval) {
    m_delayed.push_back(
        {owner, owner ? owner->Id() : ObjectId{}, std::move(fn), m_time + seconds, interval, m_frame});
}

void TaskScheduler::CancelInvokes(const Component* owner) {
    // Only marked here: this may be called from a callback inside ResumeFrame, whose loop relies
    // on stable indices.
    for (auto& d : m_delayed)
        if (d.owner == owner)
            d.cancelled = true;
}

bool TaskScheduler::HasInvokes(const Component* owner) const {
    return std::any_of(m_delayed.begin(), m_delayed.end(),
                       [owner](const Delayed& d) { return d.owner == owner && !d.cancelled; });
}

bool TaskScheduler::Ready(const TaskEntry& e, TaskWait phase, uint64_t pass) const {
    if (e.finished || e.executing > 0 || e.wait == TaskWait::None)
        return false;
    if (e.ownerId.IsNull() == false && !ObjectRegistry::IsAlive(e.ownerId))
        return false;
    // These phases compare passes, not frames. A task that resumes in pass 8 and waits for the
    // same phase again is stamped 8, and 8 < 8 keeps it until a later pass.
    if (phase == TaskWait::EndOfFrame || phase == TaskWait::FixedStep)
        return e.wait == phase && e.waitPass < pass;
    if (e.waitFrame >= m_frame)
        return false;
    switch (e.wait) {
        case TaskWait::NextFrame:
            return true;
        case TaskWait::Seconds:
            return m_time - e.waitStart + kTimeEpsilon >= e.waitSeconds;
        case TaskWait::Until:
            return !e.pred || e.pred();
        case TaskWait::OtherTask:
            // An id that is no longer in the list also counts as not running, so waiting on an
            // erased task ends.
            return !IsRunning(e.waitTask);
        default:
            return false;
    }
}

void TaskScheduler::ResumeFrame(uint64_t frame, double time) {
    SetClock(frame, time);
    ++m_pass;
    ++m_walking;
    // Delayed calls first; calls scheduled while this runs wait for a later frame.
    const size_t n = m_delayed.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_delayed[i].cancelled || m_delayed[i].frame >= m_frame)
            continue;
        if (!ObjectRegistry::IsAlive(m_delayed[i].ownerId)) {
            m_delayed[i].cancelled = true;
            continue;
        }
        if (m_time + kTimeEpsilon < m_delayed[i].due)
            continue;
        // Copied because the callback may call Invoke, which can reallocate m_delayed.
        std::function<void()> fn = m_delayed[i].fn;
        if (m_delayed[i].interval < 0) {
            m_delayed[i].cancelled = true;
        } else {
            // Advances from the due time, not from now, so lateness does not accumulate: due 1.0
            // with interval 0.5, run at 1.7, becomes due 1.5 and runs again next frame.
            m_delayed[i].due += std::max(m_delayed[i].interval, 1e-4f);
            m_delayed[i].frame = m_frame;
        }
        if (fn)
            fn();
    }
    std::erase_if(m_delayed, [](const Delayed& d) { return d.cancelled; });
    // The size is read again on each step, so tasks started meanwhile are visited, but their
    // waitFrame equals m_frame and Ready turns them down.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        TaskEntry* e = m_entries[i].get();
        if (e->ownerId.IsNull() == false && !ObjectRegistry::IsAlive(e->ownerId) && !e->finished) {
            Finish(e);
            continue;
        }
        if (Ready(*e, TaskWait::None, m_pass))
            Resume(e);
    }
    --m_walking;
    Compact();
}

void TaskScheduler::ResumeEndOfFrame() {
    // Each call takes a new pass number, so several fixed steps within one frame can each resume
    // the same task.
    const uint64_t pass = ++m_pass;
    ++m_walking;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (Ready(*m_entries[i], TaskWait::EndOfFrame, pass))
            Resume(m_entries[i].get());
    --m_walking;
    Compact();
}

void TaskScheduler::ResumeFixedStep() {
    const uint64_t pass = ++m_pass;
    ++m_walking;
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (Ready(*m_entries[i], TaskWait::FixedStep, pass))
            Resume(m_entries[i].get());
    --m_walking;
    Compact();
}

void TaskScheduler::Compact() {
    // Erasing during a walk would shift indices and free entries still in use, so only the
    // outermost call compacts.
    if (m_walking > 0)
        return;
    std::erase_if(m_entries, [](const auto& e) { return e->finished && !e->root && e->executing == 0; });
}

}  // namespace engine
