/*
 * Drives coroutines as tasks, each a stack of frames with the innermost nested routine on top.
 * Start runs a routine to its first wait; after that the three phase passes ask Due about each
 * live task and hand the due ones to Advance, which resumes the top frame until the task waits
 * again or ends. Stopping sets a flag, and Compact later removes the ended tasks, but not while a
 * routine is being advanced.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_)
        if (t) DestroyFrames(*t);
}

// The stack owns its frames, as raw coroutine handles free nothing by themselves. Nested frames go
// before the parents that await them.
void RoutineScheduler::DestroyFrames(Task& task) {
    while (!task.stack.empty()) {
        task.stack.back().destroy();
        task.stack.pop_back();
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->IsAlive() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("A routine could not be started because its object is inactive or destroyed.");
        return {};
    }
    owner->scheduled_ = true;
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = owner;
    task->ownerRaw = owner;
    // The task takes over the frame here; on the early returns above, the Routine still owns it
    // and destroys it.
    task->stack.push_back(routine.Release());
    // Tasks live on the heap, so this reference holds even when the first step starts other
    // routines and tasks_ reallocates.
    Task& ref = *task;
    tasks_.push_back(std::move(task));
    uint64_t id = ref.id;
    Advance(ref);
    return RoutineHandle{id};
}

void RoutineScheduler::Advance(Task& task) {
    task.running = true;
    ++depth_;
    while (!task.stack.empty()) {
        Routine::Handle top = task.stack.back();
        top.resume();
        // The routine stopped its own task during the step. Stop left the frames alone then, and
        // they are destroyed below, now that the coroutine is suspended.
        if (task.stopped) break;
        auto& promise = top.promise();
        // An error in a nested routine ends the whole task; it is not rethrown into the parent
        // that awaits it.
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                Log::Error(std::string("A routine ended with an error: ") + e.what());
            } catch (...) {
                Log::Error("A routine ended with an unknown error.");
            }
            task.stopped = true;
            break;
        }
        if (top.done()) {
            top.destroy();
            task.stack.pop_back();
            continue;  // the parent goes on at once
        }
        // Awaiting a Routine only leaves its handle here. If A awaits B, the stack goes from [A]
        // to [A, B], and back to [A] when B is done.
        if (promise.child) {
            task.stack.push_back(promise.child);
            promise.child = {};
            continue;  // a nested routine's first step runs at once
        }
        task.wait = std::move(promise.wait);
        promise.wait = {};
        // Due compares this with the current frame, so even a wait of 0 seconds lasts until a
        // later frame.
        task.frameSet = time_.frameCount;
        if (task.wait.kind == WaitInstruction::Kind::Seconds) task.resumeAt = time_.time + task.wait.seconds;
        if (task.wait.kind == WaitInstruction::Kind::Realtime)
            task.resumeAt = time_.unscaledTime + task.wait.seconds;
        break;
    }
    --depth_;
    task.running = false;
    if (task.stack.empty()) task.stopped = true;
    if (task.stopped) DestroyFrames(task);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_) {
        if (t && t->id == handle.id && !t->stopped) {
            t->stopped = true;
            // A running task has a frame that is executing, and destroying a coroutine that is not
            // suspended is undefined behaviour; Advance cleans up instead.
            if (!t->running) DestroyFrames(*t);
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& t : tasks_) {
        if (t && t->ownerRaw == owner && !t->stopped) {
            t->stopped = true;
            if (!t->running) DestroyFrames(*t);
        }
    }
}

// Ids start at 1, so an empty handle matches no task. A removed task also reads as not running,
// which is what lets a wait on an already ended routine finish.
bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& t : tasks_)
        if (t && t->id == handle.id) return !t->stopped && t->owner;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& t : tasks_)
        if (t && !t->stopped && t->owner) ++n;
    return n;
}

// RunFrame passes None and gets the switch, where fixed-step and end-of-frame waits fall to the
// default and stay for their own passes. Condition and routine waits have no frame check, unlike
// the timed ones. The 1e-9 absorbs rounding in the clock sums.
bool RoutineScheduler::Due(Task& task, WaitInstruction::Kind phase) {
    using K = WaitInstruction::Kind;
    K k = task.wait.kind;
    if (phase == K::Fixed) return k == K::Fixed;
    if (phase == K::EndOfFrame) return k == K::EndOfFrame;
    switch (k) {
        case K::Seconds:
            return time_.frameCount > task.frameSet && time_.time >= task.resumeAt - 1e-9;
        case K::Realtime:
            return time_.frameCount > task.frameSet && time_.unscaledTime >= task.resumeAt - 1e-9;
        case K::NextFrame:
        case K::None:
            return time_.frameCount > task.frameSet;
        case K::Until:
            return !task.wait.predicate || task.wait.predicate();
        case K::While:
            return !task.wait.predicate || !task.wait.predicate();
        case K::Routine:
            return !IsRunning(RoutineHandle{task.wait.routineId});
        default:
            return false;
    }
}

namespace {
template <typename Tasks, typename Fn>
void ForEachLive(Tasks& tasks, Fn fn) {
    size_t count = tasks.size();  // routines started during the pass wait for the next one
    // Indexed rather than iterated, since fn may start routines and reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        auto* t = tasks[i].get();
        if (!t || t->stopped) continue;
        fn(*t);
    }
}
}  // namespace

void RoutineScheduler::RunFrame() {
    ForEachLive(tasks_, [&](Task& t) {
        Component* owner = t.owner.get();
        if (!owner || !owner->gameObject()->activeInHierarchy()) {
            t.stopped = true;
            DestroyFrames(t);
            return;
        }
        if (Due(t, WaitInstruction::Kind::None)) Advance(t);
    });
    Compact();
}

// Tasks that end here stay in the list, skipped as stopped, until a later Compact.
void RoutineScheduler::RunFixed() {
    ForEachLive(tasks_, [&](Task& t) {
        if (!t.owner) return;
        if (Due(t, WaitInstruction::Kind::Fixed)) Advance(t);
    });
}

void RoutineScheduler::RunEndOfFrame() {
    ForEachLive(tasks_, [&](Task& t) {
        if (!t.owner) return;
        if (Due(t, WaitInstruction::Kind::EndOfFrame)) Advance(t);
    });
    Compact();
}

void RoutineScheduler::Compact() {
    if (depth_ > 0) return;
    size_t out = 0;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        auto& t = tasks_[i];
        if (t && (t->stopped || !t->owner)) {
            DestroyFrames(*t);
            t.reset();
        }
        // Keeps the order of the tasks. When nothing was removed before it, this moves a
        // unique_ptr onto itself, which leaves it unchanged.
        if (t) tasks_[out++] = std::move(t);
    }
    tasks_.resize(out);
}

}  // namespace engine
