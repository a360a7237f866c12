#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of listeners called in the order they were added. Add answers an id for Remove; listeners added
// or removed during a call take effect on the next call.
template <typename... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    int Add(Fn fn) {
        entries_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    CallbackList& operator+=(Fn fn) {
        Add(std::move(fn));
        return *this;
    }
    void Remove(int id) {
        for (auto& e : entries_)
            if (e.id == id) e.fn = nullptr;
    }
    void Clear() { entries_.clear(); }
    bool empty() const {
        for (auto& e : entries_)
            if (e.fn) return false;
        return true;
    }
    void operator()(Args... args) const {
        auto copy = entries_;
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace engine
