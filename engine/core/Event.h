#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks raised together, in the order they were added. Add answers a token for Remove.
// Handlers may add or remove handlers while the event is being raised; the change applies to the next raise.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = uint64_t;

    Token Add(Handler h) {
        Token t = ++next_;
        handlers_.push_back({t, std::move(h)});
        return t;
    }
    void Remove(Token t) {
        for (size_t i = 0; i < handlers_.size(); ++i)
            if (handlers_[i].first == t) {
                handlers_.erase(handlers_.begin() + static_cast<long>(i));
                return;
            }
    }
    void Clear() { handlers_.clear(); }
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
