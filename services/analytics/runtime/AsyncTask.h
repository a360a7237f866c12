#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvid::Analytics::Runtime {

// The value of an operation that yields nothing.
struct Unit {};

// An operation that completes later, successfully with a value or with an error text. Copies share one
// state. Continuations run on the thread that completes the operation (the main thread in this layer); one
// added after completion runs at once. Completing twice keeps the first outcome.
template <class T = Unit>
class AsyncTask {
public:
    using Continuation = std::function<void(const AsyncTask&)>;

    AsyncTask() : state_(std::make_shared<State>()) {}

    static AsyncTask FromResult(T value = T{}) {
        AsyncTask task;
        task.SetResult(std::move(value));
        return task;
    }
    static AsyncTask FromError(std::string error) {
        AsyncTask task;
        task.SetError(std::move(error));
        return task;
    }

    bool IsDone() const { return state_->done; }
    bool Succeeded() const { return state_->done && !state_->failed; }
    bool Failed() const { return state_->done && state_->failed; }
    // The value of a successful operation; a default value otherwise.
    const T& Result() const { return state_->value; }
    const std::string& Error() const { return state_->error; }

    void SetResult(T value = T{}) const {
        if (state_->done) return;
        state_->value = std::move(value);
        Finish(false);
    }
    void SetError(std::string error) const {
        if (state_->done) return;
        state_->error = error.empty() ? "operation failed" : std::move(error);
        Finish(true);
    }

    void Then(Continuation next) const {
        if (state_->done) {
            next(*this);
            return;
        }
        state_->next.push_back(std::move(next));
    }

private:
    struct State {
        bool done = false;
        bool failed = false;
        T value{};
        std::string error;
        std::vector<Continuation> next;
    };

    void Finish(bool failed) const {
        state_->done = true;
        state_->failed = failed;
        auto next = std::move(state_->next);
        state_->next.clear();
        // Keep the state alive while continuations run, even if they drop the last other copy.
        AsyncTask self = *this;
        for (auto& fn : next) fn(self);
    }

    std::shared_ptr<State> state_;
};

// Completes, always successfully, once every operation of the list has completed, whatever its outcome.
// Each listed operation holds the combined one until it completes: a continuation on the combined task
// that captures the listed tasks makes a cycle that lasts as long as one of them is pending.
template <class T>
AsyncTask<> WhenAll(const std::vector<AsyncTask<T>>& tasks) {
    AsyncTask<> all;
    if (tasks.empty()) {
        all.SetResult();
        return all;
    }
    auto remaining = std::make_shared<size_t>(tasks.size());
    for (const AsyncTask<T>& task : tasks) {
        task.Then([all, remaining](const AsyncTask<T>&) {
            if (--*remaining == 0) all.SetResult();
        });
    }
    return all;
}

}  // namespace Corvid::Analytics::Runtime
