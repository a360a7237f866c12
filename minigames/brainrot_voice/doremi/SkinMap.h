#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
class TextMeshWorld;
}  // namespace engine

namespace TobiRK::Minigame::DoReMi {

class MapDoReMi;

// One gate of the 2D map: its poles, the hole between them and the two note labels; it takes the map's
// current skin.
class SkinNot : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> poleLeftRenderer;   // may be unset
    engine::Ref<engine::SpriteRenderer> poleRightRenderer;  // may be unset
    engine::Ref<engine::SpriteRenderer> hole;
    engine::Ref<engine::TextMeshWorld> text1, text2;
    engine::Ref<MapDoReMi> map;

    void ChangeMap();
};

// A fixed 2D map copy: its gates and its finish.
class SkinMap : public engine::Component {
public:
    std::vector<engine::Ref<SkinNot>> skinNot;
    engine::Ref<engine::SceneObject> endPoint;

    void ChangeMap();
};

}  // namespace TobiRK::Minigame::DoReMi
