#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

namespace Challenge::Elastic {

// The in-game overlay: the microphone level bar and the tutorial hints.
class UIMicCar : public engine::Component {
public:
    engine::Ref<engine::Image> imgMic;  // a bar whose width shows the fill
    float barWidth = 400.0f;
    engine::Ref<engine::SceneObject> objTut1;
    engine::Ref<engine::SceneObject> objTut2;
    engine::Ref<engine::SceneObject> objTut3;  // optional
    bool isTouchBoxTut = false;
    int level = 0;  // the level played, for the hint order

    float Fill() const { return fill_; }
    void SetFill(float fill);
    void FillImageMic(float volume);
    void DoneGame() { SetFill(0); }
    void TurnOnTut();
    void TurnOnTut3();
    void EndTut();
    void ChangeTut2();

private:
    float fill_ = 0.0f;
};

}  // namespace Challenge::Elastic
