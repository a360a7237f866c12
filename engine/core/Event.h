#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// How many handlers every Event of the process holds, for tests that check what a scene leaves behind.
class EventListeners {
public:
    static size_t Live() { return live_.load(std::memory_order_relaxed); }

protected:
    static void Added(size_t n) { live_.fetch_add(n, std::memory_order_relaxed); }
    static void Removed(size_t n) { live_.fetch_sub(n, std::memory_order_relaxed); }

private:
    static inline std::atomic<size_t> live_{0};
};

// A list of callbacks raised together, in the order they were added. Add answers a token for Remove.
// Handlers may add or remove handlers while the event is being raised; the change applies to the next raise.
template <typename... Args>
class Event : private EventListeners {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Event() = default;
    Event(const Event& other) : handlers_(other.handlers_), next_(other.next_) { Added(handlers_.size()); }
    Event& operator=(const Event& other) {
        if (this != &other) {
            Removed(handlers_.size());
            handlers_ = other.handlers_;
            next_ = other.next_;
            Added(handlers_.size());
        }
        return *this;
    }
    ~Event() { Removed(handlers_.size()); }

    Token Add(Handler h) {
        Token t = ++next_;
        handlers_.push_back({t, std::move(h)});
        Added(1);
        return t;
    }
    void Remove(Token t) {
        for (size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i].first == t) {
                handlers_.erase(handlers_.begin() + static_cast<long>(i));
                Removed(1);
                return;
            }
    }
    void Clear() {
        Removed(handlers_.size());
        handlers_.clear();
    }
    bool HasSubscribers() const { return !handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }
    void Invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [t, h] : copy)
            if (h) h(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token next_ = 0;
};

}  // namespace engine
