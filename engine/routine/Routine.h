#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Component.h"

namespace engine {

// What a suspended routine waits for.
struct WaitInstruction {
    enum class Kind { None, Seconds, Realtime, NextFrame, EndOfFrame, Fixed, Until, While, Routine };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> predicate;
    uint64_t routineId = 0;
};

// The return type of a routine: a member coroutine of a component, started with StartCoroutine.
//   Routine Blink(int times) { for (int i = 0; i < times; ++i) { co_await engine::WaitSeconds(0.5f); ... } }
// Awaiting another Routine runs it as a nested routine; the scheduler resumes the chain itself, so deep
// nesting does not grow the stack.
class Routine {
public:
    struct promise_type {
        WaitInstruction wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }

    Handle Release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept { parent.promise().child = child; }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && { return Awaiter{Release()}; }

private:
    Handle h_;
};

namespace detail {
struct WaitAwaiter {
    WaitInstruction instruction;
    bool await_ready() const noexcept { return false; }
    // Const so that one cached wait object can be awaited by any number of routines.
    void await_suspend(Routine::Handle h) const { h.promise().wait = instruction; }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits on the scaled clock; frozen while the time scale is 0.
struct WaitSeconds : detail::WaitAwaiter {
    explicit WaitSeconds(float s) : detail::WaitAwaiter{{WaitInstruction::Kind::Seconds, s, {}, 0}} {}
    float duration() const { return static_cast<float>(instruction.seconds); }
};
// Waits on the unscaled clock.
struct WaitRealtime : detail::WaitAwaiter {
    explicit WaitRealtime(float s) : detail::WaitAwaiter{{WaitInstruction::Kind::Realtime, s, {}, 0}} {}
};
struct NextFrame : detail::WaitAwaiter {
    NextFrame() : detail::WaitAwaiter{{WaitInstruction::Kind::NextFrame, 0, {}, 0}} {}
};
struct EndOfFrame : detail::WaitAwaiter {
    EndOfFrame() : detail::WaitAwaiter{{WaitInstruction::Kind::EndOfFrame, 0, {}, 0}} {}
};
struct WaitFixed : detail::WaitAwaiter {
    WaitFixed() : detail::WaitAwaiter{{WaitInstruction::Kind::Fixed, 0, {}, 0}} {}
};
struct WaitUntil : detail::WaitAwaiter {
    explicit WaitUntil(std::function<bool()> p)
        : detail::WaitAwaiter{{WaitInstruction::Kind::Until, 0, std::move(p), 0}} {}
};
struct WaitWhile : detail::WaitAwaiter {
    explicit WaitWhile(std::function<bool()> p)
        : detail::WaitAwaiter{{WaitInstruction::Kind::While, 0, std::move(p), 0}} {}
};
// Waits until a routine started elsewhere with StartCoroutine has ended.
struct WaitRoutine : detail::WaitAwaiter {
    explicit WaitRoutine(RoutineHandle h) : detail::WaitAwaiter{{WaitInstruction::Kind::Routine, 0, {}, h.id}} {}
};

}  // namespace engine
