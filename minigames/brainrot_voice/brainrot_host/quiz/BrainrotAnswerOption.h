#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Minigame::ValdekJO {

// One answer button of a quiz: a picture and the action of a tap.
class BrainrotAnswerOption : public engine::Component {
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Button> button;

    void SetUpAnswerEvent(std::function<void()> action);
    void SetUpAnswerImage(const std::string& characterSprite);
};

}  // namespace Minigame::ValdekJO
