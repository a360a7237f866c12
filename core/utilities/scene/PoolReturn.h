#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace Pelican::Utilities {

// Where scene helpers send an object back to the object pool: SimplePool's despawn, unless a handler is
// installed in its place (a minigame with its own pool, or a test).
class PoolReturn {
public:
    using Handler = std::function<void(engine::SceneObject*)>;
    static void SetHandler(Handler handler) { Slot() = std::move(handler); }
    static void Return(engine::SceneObject* object);

private:
    static Handler& Slot() {
        static Handler handler;
        return handler;
    }
};

}  // namespace Pelican::Utilities
