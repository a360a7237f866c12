#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/kits/valdek/GameUnit.h"
#include "core/kits/valdek/PoolType.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace MiniGame::ValdekJO {

// Pools of game units per PoolType. A unit template is a template path whose object carries a GameUnit;
// a pool created with `collect` tracks its active units so that it can be collected back at once. Units
// destroyed with their scene are skipped, never handed out again.
class SimplePool {
public:
    class Pool {
    public:
        engine::Ref<engine::SceneObject> m_sRoot;
        bool m_collect = false;
        std::deque<engine::Ref<GameUnit>> m_inactive;
        std::vector<engine::Ref<GameUnit>> m_active;
        std::string m_prefab;

        bool IsCollect() const { return m_collect; }
        const std::vector<engine::Ref<GameUnit>>& Active() const { return m_active; }
        int Count() const { return static_cast<int>(m_inactive.size() + m_active.size()); }
        engine::Transform* Root() const;
    };

    static void Preload(const std::string& prefab, int qty, engine::Transform* parent, bool collect);
    static void InitPool(const std::string& prefab, int qty, engine::Transform* parent, bool collect);
    static GameUnit* Spawn(const std::string& prefab);
    static GameUnit* Spawn(const std::string& prefab, engine::Vector3 position, engine::Quaternion rotation);
    static GameUnit* Spawn(PoolType type, engine::Vector3 position, engine::Quaternion rotation);
    // With a parent: placed under it at local position and rotation (scale 1), remembered to go back.
    static GameUnit* Spawn(PoolType type, engine::Vector3 localPosition, engine::Quaternion localRotation,
                           engine::Transform* parent);
    template <typename T>
    static T* Spawn(PoolType type, engine::Vector3 position, engine::Quaternion rotation) {
        GameUnit* u = Spawn(type, position, rotation);
        return u ? u->gameObject()->GetComponent<T>() : nullptr;
    }
    static void Despawn(GameUnit* unit);
    static void Release(PoolType type);
    static void Release(GameUnit* unit) { Release(unit->poolType); }
    static void ReleaseAll();
    static void Collect(PoolType type);
    static void Collect(GameUnit* unit) { Collect(unit->poolType); }
    static void CollectAll();
    static std::string GetPrefabByType(PoolType type);
    static std::vector<GameUnit*> GetAllUnitIsActive(PoolType type);
    static bool IsHasPool(PoolType type) { return Pools().count(type) != 0; }
    static const Pool* GetPool(PoolType type);

    static engine::Transform* Root();
    static void SetRoot(engine::Transform* root);

private:
    static std::map<PoolType, Pool>& Pools();
    static std::map<PoolType, std::string>& PoolTypes();
    static std::set<int>& MemberInParent();
    // The PoolType of a template (read once from a built copy).
    static bool TypeOf(const std::string& prefab, PoolType& type);
    static GameUnit* Take(PoolType type);
};

}  // namespace MiniGame::ValdekJO
