/*
 * Resolves a flag to a bool stored in the current engine, keyed by the flag's address, so reading
 * and assigning go through the same slot.
 */
#include "core/utilities/RunFlag.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace Pelican::Utilities {

namespace {
struct RunFlags : engine::EngineSystem {
    std::map<const RunFlag*, bool> values;
};
}  // namespace

bool& RunFlag::Value() const {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return outsideARun_;
    // try_emplace inserts the initial value only on first use in a run; later calls return the
    // stored one.
    return e->System<RunFlags>().values.try_emplace(this, initial_).first->second;
}

RunFlag::operator bool() const {
    return Value();
}

RunFlag& RunFlag::operator=(bool value) {
    Value() = value;
    return *this;
}

}  // namespace Pelican::Utilities
