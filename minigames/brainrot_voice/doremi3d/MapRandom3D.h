#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class SkinNot3D;

// The random chunk layout of the levels past the fixed maps. The layout (chunk count and template of each
// chunk) is stored, so a retry of a level replays it; a win past the fixed maps stores a new one.
class MapRandom3D : public engine::Component {
public:
    using ChunkTemplate = std::function<SkinNot3D*(engine::Transform* parent)>;

    std::vector<ChunkTemplate> objMap;
    std::vector<engine::Ref<SkinNot3D>> listObjMap;
    engine::Ref<engine::SceneObject> pointEnd;
    // Space between chunks and the first chunk's offset along the road axis.
    float spacing = 8.0f;

    // Stores a new layout: 5 to 7 chunks of random templates.
    void SetLvlNew();
    // Builds the stored layout (six chunks of template 0 when none was stored).
    void Init();
    void DeleteAll();
    void ChangeChristmas(bool shown);

    // The stored template index of chunk i as this scene builds it (a stored index past this scene's
    // template list wraps around).
    int TemplateOf(int index) const;

protected:
    // Puts a built chunk at its place along the road and the finish after the last one.
    virtual void Place(engine::Transform* chunk, int index);
    virtual void PlaceEnd(int count);
};
