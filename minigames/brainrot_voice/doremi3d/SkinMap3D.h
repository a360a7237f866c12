#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// One piece of a 3D map (a gate, a block, a chunk of a random layout) with its Christmas decoration.
class SkinNot3D : public engine::Component {
public:
    engine::Ref<engine::SceneObject> objSock;
    void ShowSock(bool shown);
};

// A fixed or karaoke map copy: its pieces.
class SkinMap3D : public engine::Component {
public:
    std::vector<engine::Ref<SkinNot3D>> skinNot;
    void ChangeChristmas(bool shown);
};
