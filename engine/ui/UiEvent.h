#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks fired together (a button's onClick, a toggle's onValueChanged). Listeners added or
// removed while the event runs take effect from the next Invoke.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint64_t;

    // Returns an id for RemoveListener.
    Id AddListener(Listener fn) {
        Id id = ++nextId_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->id == id) {
                listeners_.erase(it);
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    void Invoke(Args... args) const {
        auto copy = listeners_;  // a listener may change the list
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        Id id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 0;
};

}  // namespace engine
