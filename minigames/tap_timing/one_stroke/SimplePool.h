#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Engine;
}

namespace OnelineGame {

// The puzzle's object pools, keyed by template (a path of the engine's template registry), for the whole
// run of the app. Board cells and level-list buttons are taken from them and given back instead of being
// created and destroyed. Objects that vanished meanwhile (with their scene) are skipped.
class SimplePool : public engine::EngineSystem {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    struct Pool {
        int _nextId = 1;
        std::deque<engine::Ref<engine::SceneObject>> _inactive;
        std::vector<engine::Ref<engine::SceneObject>> _active;
        std::set<int> MemberIDs;
        std::string templatePath;
        size_t capacity = DEFAULT_POOL_SIZE;
        // Every object this pool made, so that the ids and entries of objects that went with their scene
        // can be dropped: the pool lives for the whole run, and a board made afresh at every visit would
        // otherwise leave its ids and dead entries behind for good.
        std::vector<std::pair<int, engine::Ref<engine::SceneObject>>> made;  // instance id, object
        size_t madeAtLastSweep = 0;
    };

    // Creates the pool of a non-empty template that has none yet.
    static void Init(engine::Engine& engine, const std::string& templatePath, int qty);
    // Spawns qty objects at the origin, moves them under `parent` (when given) and parks them all.
    static std::vector<engine::SceneObject*> Preload(engine::Engine& engine, const std::string& templatePath,
                                                     int qty, engine::Transform* parent);
    // A parked object moved to the place and activated, or a new one named "<template> (<n>)".
    static engine::SceneObject* Spawn(engine::Engine& engine, const std::string& templatePath,
                                      engine::Vector3 position, engine::Quaternion rotation);
    static engine::SceneObject* Spawn(engine::Engine& engine, const std::string& templatePath);
    template <typename T>
    static T* Spawn(engine::Engine& engine, const std::string& templatePath, engine::Vector3 position,
                    engine::Quaternion rotation) {
        engine::SceneObject* o = Spawn(engine, templatePath, position, rotation);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Parks an object of a pool (an inactive one stays as it is); any other object is destroyed, logged.
    static void Despawn(engine::Engine& engine, engine::SceneObject* object);
    // The pool of a template, or none.
    static const Pool* Find(engine::Engine& engine, const std::string& templatePath);

private:
    // Drops what is left of objects that no longer exist, once the pool has made twice as many objects as
    // at the last sweep (so the cost stays a constant share of each object made).
    static void SweepVanished(Pool& pool);

    std::map<std::string, Pool> _pools;
};

}  // namespace OnelineGame
