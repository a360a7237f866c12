#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

class SkinNot;

// The random chunk layout of the 2D runner: the same stored layout keys as the 3D runner, chunks spaced
// 12 apart along x.
class MapRandom : public engine::Component {
public:
    using ChunkTemplate = std::function<SkinNot*(engine::Transform* parent)>;

    std::vector<ChunkTemplate> objMap;
    std::vector<engine::Ref<SkinNot>> listObjMap;
    engine::Ref<engine::SceneObject> pointEnd;

    void SetLvlNew();
    void Init();
    void DeleteAll();
    void ChangeMap();
    int TemplateOf(int index) const;
};

}  // namespace TobiRK::Minigame::DoReMi
