#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace TobiRK::Minigame::BrainrotMix {

// One item of the mix lists: its picture, a star price or a video mark, the fusion lock and the tutorial
// hand; a click goes to the mix manager.
class ButtonMixBrainrot : public engine::Component {
public:
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::SceneObject> objVideo;
    engine::Ref<engine::SceneObject> objLock;
    engine::Ref<engine::Text> txtCoinLock;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> txtName;
    int mergeId = 0;
    int resultId = 0;
    bool isMergeNormal = true;
    bool isVideo = false;
    bool isLock = false;
    int coinLock = 0;
    engine::Ref<engine::SceneObject> objTutNow;

    void Initialize(const std::string& mergeIcon, int id, int result, bool mergeNormal, bool video, int coin);
    void CheckLockFusion(bool locked);
    void SetBackground(const std::string& sprite);
    void CreateTut();
    void TurnOffTut();
    void SetVideo(bool video);
    void SetPrice(int coin);
    void OnClick();

    void Start() override;

private:
    bool bound_ = false;
};

}  // namespace TobiRK::Minigame::BrainrotMix
