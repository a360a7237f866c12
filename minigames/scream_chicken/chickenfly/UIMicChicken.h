#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// The microphone meter of chicken fly and its refused-microphone warning.
class UIMicChicken : public engine::Component {
public:
    engine::Ref<engine::Image> imgMic;
    engine::Ref<engine::SceneObject> warningMessage;

    void FillImageMic();
    void ShowWarning(bool on);
    void DoneGame();
};
