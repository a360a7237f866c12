#pragma once

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace Pelican::Utilities {

// A value shared by the code of one app run and read and written like a plain T. It goes with the run's
// engine: every run starts on the initial value, an app restarted in the same process included. Without
// an engine it keeps one value of its own.
template <typename T>
class RunValue {
public:
    explicit constexpr RunValue(T initial) : initial_(initial), outsideARun_(initial) {}
    RunValue(const RunValue&) = delete;
    RunValue& operator=(const RunValue&) = delete;

    operator T() const { return Value(); }  // NOLINT: read where a T is read
    RunValue& operator=(T value) {
        Value() = value;
        return *this;
    }
    RunValue& operator+=(T step) {
        Value() += step;
        return *this;
    }

private:
    struct Values : engine::EngineSystem {
        std::map<const RunValue*, T> byValue;
    };
    T& Value() const {
        engine::Engine* e = engine::Engine::Current();
        if (!e) return outsideARun_;
        return e->System<Values>().byValue.try_emplace(this, initial_).first->second;
    }

    T initial_;
    mutable T outsideARun_;
};

}  // namespace Pelican::Utilities
