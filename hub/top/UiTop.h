#pragma once

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

struct D_Avatars;
namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine
namespace Quillo::Minigame::UserLevel {
class UiAvatar;
class UiTopExp;
class UiTopLeftSide;
}  // namespace Quillo::Minigame::UserLevel

namespace Quillo::Minigame::LobbyDecoration {

// The hub's top bar: the star counter with the star shop button, the avatar button with its badge, the
// level badge, the experience side and the right-side star panel into which awarded stars fly.
class UiTop : public engine::Component {
public:
    engine::Ref<UserLevel::UiTopLeftSide> UiTopLeftSide;
    engine::Ref<UserLevel::UiTopExp> UiTopExp;
    engine::Ref<engine::Button> btnShopStamp;
    engine::Ref<engine::Button> btnAvatar;
    engine::Ref<engine::SceneObject> objAvatar;
    engine::Ref<engine::Text> txtStarsTop;
    engine::Ref<engine::SceneObject> starTopHolder;
    engine::Ref<engine::SceneObject> notiAvatar;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::Image> bgImgAvatar;
    engine::Ref<engine::RectTransform> holderBtnAva;
    engine::Ref<engine::ParticleSystem> fxAvaStar;
    const D_Avatars* dataAvatars = nullptr;
    engine::Ref<engine::Text> txtStarsRightSide;
    engine::Ref<engine::Text> txtAddedAmount;
    engine::Ref<engine::Image> iconAddedAmount;
    engine::Ref<engine::RectTransform> rightSideHolder;
    engine::Ref<engine::RectTransform> iconStar;
    float pendingPosX = 700.0f;
    float activePosX = 0.0f;
    float txtPendingPosY = -40.0f;
    float txtActivePosY = 40.0f;
    std::vector<engine::Ref<engine::RectTransform>> arrMovingStars;
    std::vector<engine::Ref<engine::RectTransform>> arrPresetPos;
    engine::Ref<UserLevel::UiAvatar> uiAvatar;
    engine::TweenHandle tweenStarTop;
    int tmpStarTop = 0;
    bool isAnimating = false;
    engine::TweenHandle popAvaTween;

    void Start() override;
    void OnDestroy() override;
    // Run once at hub set-up.
    void Init();
    bool IsInit() const { return isInit_; }

    void OnChangeStar(int numberOfStar);
    void OnChangeStarWithAnim(int numberOfStar);
    void SetTextStar(engine::Text* label, int star);
    void ToggleTopStar(bool isOn);
    void ToggleTopAvatar(bool isOn);
    void OnClickBtnAvatar();
    // Opens the star shop (the shop button, and any screen whose price the player cannot pay).
    static void OpenShopStamp();
    void PopAvatar();
    void AddStarToRightSideCompleteAnim(int amount);
    void AddStarToRightSideHalfAnim(int amount);
    void DisappearRightSide();
    void CoroutineDelayedCall(float delayTime, std::function<void()> callback);

    void ToggleBtnAvaInteractable(bool isOn);
    void RefreshAvatar();
    engine::RectTransform* AvatarRect() const { return holderBtnAva.get(); }
    void PlayAnimationScale(engine::SceneObject* target);

private:
    void AddStarToRightSide(int amount, bool isComplete);
    void FlyStars();
    engine::Routine DelayedCall(float delayTime, std::function<void()> callback);

    bool isInit_ = false;
    bool started_ = false;
    uint64_t starToken_ = 0;
    uint64_t starAnimToken_ = 0;
    engine::TweenHandle panelTween_;
};

}  // namespace Quillo::Minigame::LobbyDecoration
