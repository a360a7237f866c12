#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Handle of an asynchronous scene or asset load. It completes on a later frame, never inside the call that
// started it. A completion callback added after completion runs at once.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    bool succeeded() const { return succeeded_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    // When false the load waits at 0.9 until it is set again (as the usual engines allow).
    bool allowSceneActivation = true;

    void OnCompleted(std::function<void(AsyncOperation&)> fn) {
        if (done_) {
            fn(*this);
            return;
        }
        callbacks_.push_back(std::move(fn));
    }
    // Drops this holder's interest; the load itself goes on.
    void Release() { callbacks_.clear(); }

    // For the loaders.
    void SetProgress(float p) { progress_ = p; }
    void Complete(bool ok) {
        if (done_) return;
        done_ = true;
        succeeded_ = ok;
        auto cbs = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : cbs) cb(*this);
    }

private:
    bool done_ = false;
    bool succeeded_ = false;
    float progress_ = 0.0f;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
