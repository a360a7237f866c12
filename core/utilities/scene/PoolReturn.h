#pragma once

#include <functional>

namespace engine {
class SceneObject;
}

namespace Pelican::Utilities {

// Where scene helpers send an object back to the object pool. The pool installs its despawn here when it
// starts; until then an object sent back is only deactivated, which is what a despawn does to it.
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
