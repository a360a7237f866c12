#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace BoardArcade {

// One static event of a board or arcade scene's event hub: listeners by subscription id, called in
// subscription order.
template <typename... Args>
class ObserverEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id to unsubscribe with.
    int Subscribe(Listener listener) {
        int id = nextId_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void Unsubscribe(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    // A listener removed while the event is being raised is not called any more; one added is called
    // from the next raise on.
    void Raise(Args... args) const {
        std::vector<int> ids;
        ids.reserve(listeners_.size());
        for (const auto& entry : listeners_) ids.push_back(entry.first);
        for (int id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                   [id](const auto& entry) { return entry.first == id; });
            if (it == listeners_.end()) continue;
            Listener call = it->second;
            call(args...);
        }
    }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }
    void Clear() { listeners_.clear(); }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace BoardArcade
