#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

struct Time;

// Runs the routines of components. Each routine belongs to one component and dies with it.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    // Frame phases.
    void RunFrame();       // scaled, real-time, next-frame and condition waits
    void RunFixed();       // fixed-step waits
    void RunEndOfFrame();  // end-of-frame waits

private:
    struct Task {
        uint64_t id = 0;
        Ref<Component> owner;
        const Component* ownerRaw = nullptr;
        std::vector<Routine::Handle> stack;
        WaitInstruction wait;
        double resumeAt = 0.0;
        int frameSet = 0;
        bool stopped = false;
        bool running = false;
    };
    void Advance(Task& task);
    bool Due(Task& task, WaitInstruction::Kind phase);
    void Compact();
    static void DestroyFrames(Task& task);

    const Time& time_;
    std::vector<std::unique_ptr<Task>> tasks_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
