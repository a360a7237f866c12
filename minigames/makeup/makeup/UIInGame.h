#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The compliment popup after a finished tool: confetti, a picture and the customer's compliment voice.
class UIInGame : public UICanvas {
public:
    engine::Ref<engine::SceneObject> TweenScale;
    engine::Ref<engine::Image> imgCamThan;
    engine::Ref<engine::ParticleSystem> psConfetti1;
    engine::Ref<engine::ParticleSystem> psConfetti2;

    bool ClosesOnBack() const override { return false; }
    // Picture and voice num; an index past the tables shows and says nothing.
    void ScaleImg(int num);
    void PlayFxConfetti1();
    void TweenDone();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
