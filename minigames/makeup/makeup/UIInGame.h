#pragma once

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class TweenAnimation;
}  // namespace engine

namespace TobiRK::Minigame::MakeUpASMR {

// The compliment popup after a finished tool: confetti, a picture that pops in and fades out, and the
// customer's compliment voice. The pop's end starts the fade; the fade's end hides the picture.
class UIInGame : public UICanvas {
public:
    engine::Ref<engine::TweenAnimation> TweenScale;
    engine::Ref<engine::TweenAnimation> TweenFade;
    engine::Ref<engine::Image> imgCamThan;
    engine::Ref<engine::ParticleSystem> psConfetti1;
    engine::Ref<engine::ParticleSystem> psConfetti2;

    bool ClosesOnBack() const override { return false; }
    // Picture and voice num; an index past the tables shows and says nothing.
    void ScaleImg(int num);
    void PlayFxConfetti1();
    void FadeImg();
    void TweenDone();
};

}  // namespace TobiRK::Minigame::MakeUpASMR
