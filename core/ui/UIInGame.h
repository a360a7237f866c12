#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class ParticleSystem;
class SceneObject;
class TweenAnimation;
}  // namespace engine

namespace Pelican {

// The emoji and confetti overlay a minigame fires on a success.
class UIInGame : public UICanvas {
public:
    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::TweenAnimation> DOTweenScale;
    engine::Ref<engine::TweenAnimation> DOTweenFade;
    engine::Ref<engine::Image> imgCamThan;
    engine::Ref<engine::ParticleSystem> psConfetti1;
    engine::Ref<engine::ParticleSystem> psConfetti2;
    std::vector<std::string> spriteCamThan;
    // The exclamation picture's object (the object of DOTweenScale).
    engine::Ref<engine::SceneObject> exclamation;

    void TurnOnEmoji();
    void PlayFxConfetti1();
    void FadeImg();
    // Switches the exclamation picture off.
    void DOTweenDone();
    int LastPicture() const { return lastPicture_; }

private:
    engine::SceneObject* PictureObject() const;
    int lastPicture_ = -1;
};

}  // namespace Pelican
