#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Minigame::ValdekJO::BrainrotShooting {

// One picture of the wanted row, crossed out once shot.
class BrainrotWanted : public engine::Component {
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::SceneObject> gotKilledEffect;
    void SetUp(const std::string& sprite);
    void KilledEffect();
};

}  // namespace Minigame::ValdekJO::BrainrotShooting
