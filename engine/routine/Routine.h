#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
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
// nesting does not grow the stack. Routines are member functions with by-value parameters; a wait on a
// condition (WaitUntil, WaitWhile) is awaited from a named local.
class Routine {
public:
    struct promise_type {
        WaitInstruction wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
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
// The plain waits carry no owning members, so they are trivially destructible and safe to await as
// temporaries (g++ 12 may destroy a co_await temporary twice).
struct PlainWait {
    WaitInstruction::Kind kind;
    double seconds;
    uint64_t routineId;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitInstruction& w = h.promise().wait;
        w.kind = kind;
        w.seconds = seconds;
        w.predicate = nullptr;
        w.routineId = routineId;
    }
    void await_resume() const noexcept {}
};
// A wait on a condition owns its predicate: keep it in a named local, never a temporary, when awaiting:
//   engine::WaitUntil ready([this] { return loaded; });
//   co_await ready;
struct PredicateWait {
    WaitInstruction::Kind kind;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        WaitInstruction& w = h.promise().wait;
        w.kind = kind;
        w.seconds = 0.0;
        w.predicate = predicate;
        w.routineId = 0;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits on the scaled clock; frozen while the time scale is 0.
struct WaitSeconds : detail::PlainWait {
    explicit WaitSeconds(float s) : detail::PlainWait{WaitInstruction::Kind::Seconds, s, 0} {}
    float duration() const { return static_cast<float>(seconds); }
};
// Waits on the unscaled clock.
struct WaitRealtime : detail::PlainWait {
    explicit WaitRealtime(float s) : detail::PlainWait{WaitInstruction::Kind::Realtime, s, 0} {}
};
struct NextFrame : detail::PlainWait {
    NextFrame() : detail::PlainWait{WaitInstruction::Kind::NextFrame, 0, 0} {}
};
struct EndOfFrame : detail::PlainWait {
    EndOfFrame() : detail::PlainWait{WaitInstruction::Kind::EndOfFrame, 0, 0} {}
};
struct WaitFixed : detail::PlainWait {
    WaitFixed() : detail::PlainWait{WaitInstruction::Kind::Fixed, 0, 0} {}
};
// Waits until a routine started elsewhere with StartCoroutine has ended.
struct WaitRoutine : detail::PlainWait {
    explicit WaitRoutine(RoutineHandle h) : detail::PlainWait{WaitInstruction::Kind::Routine, 0, h.id} {}
};
struct WaitUntil : detail::PredicateWait {
    explicit WaitUntil(std::function<bool()> p)
        : detail::PredicateWait{WaitInstruction::Kind::Until, std::move(p)} {}
};
struct WaitWhile : detail::PredicateWait {
    explicit WaitWhile(std::function<bool()> p)
        : detail::PredicateWait{WaitInstruction::Kind::While, std::move(p)} {}
};

static_assert(std::is_trivially_destructible_v<WaitSeconds> && std::is_trivially_destructible_v<NextFrame>,
              "plain waits must stay safe to await as temporaries");

}  // namespace engine
