#pragma once

#include <functional>
#include <vector>

#include "core/kits/valdek/PoolType.h"

namespace MiniGame::HorseRacing {

// A list of listeners called in the order they subscribed. A listener is removed by the token that
// subscribing gave; removing inside a call is safe.
template <typename... Args>
class RaceEvent {
public:
    using Token = int;
    Token Add(std::function<void(Args...)> fn) {
        listeners_.push_back({++last_, std::move(fn)});
        return last_;
    }
    void Remove(Token token) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->token == token) {
                listeners_.erase(it);
                return;
            }
    }
    void Raise(Args... args) {
        auto copy = listeners_;
        for (auto& l : copy)
            if (Has(l.token)) l.fn(args...);
    }
    bool Has(Token token) const {
        for (const auto& l : listeners_)
            if (l.token == token) return true;
        return false;
    }
    size_t Count() const { return listeners_.size(); }
    void Clear() { listeners_.clear(); }

private:
    struct Listener {
        Token token;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    Token last_ = 0;
};

// The static event hub of the tap-timing games: start of a race, its end with the winner's lane, the beat,
// launcher shots and mouse rows.
class EventManager {
public:
    static RaceEvent<>& OnStartRacing();
    static RaceEvent<int>& OnEndGame();
    static RaceEvent<>& OnPopWithBeat();
    static RaceEvent<int, MiniGame::ValdekJO::PoolType>& OnShootingFruit();
    static RaceEvent<int, float>& OnSpawnMouse();

    static void CallOnStartRacing() { OnStartRacing().Raise(); }
    static void CallOnEndGame(int xValue) { OnEndGame().Raise(xValue); }
    static void CallOnPopWithBeat() { OnPopWithBeat().Raise(); }
    static void CallOnShootingFruit(int index, MiniGame::ValdekJO::PoolType fruitType) {
        OnShootingFruit().Raise(index, fruitType);
    }
    static void CallOnSpawnMouse(int index, float shootingIntervel) {
        OnSpawnMouse().Raise(index, shootingIntervel);
    }
};

}  // namespace MiniGame::HorseRacing
