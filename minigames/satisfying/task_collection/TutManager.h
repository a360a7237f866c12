#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
}  // namespace engine

namespace Minigame::Moravinth {

// The hint overlay: a picture of what to do next.
class TutManager : public engine::Component {
public:
    engine::Ref<engine::Image> imgTut;
    engine::Ref<engine::SceneObject> objTut;
    engine::Ref<engine::Button> btnOffTut;

    void Start() override;
    void ShowTut(bool isActive, const std::string& sprite, float scaleIndex);
    void OffTut() { ShowTut(false, "", 1.0f); }
    void DelayOffTut();

private:
    engine::Routine OffLater();
};

}  // namespace Minigame::Moravinth
