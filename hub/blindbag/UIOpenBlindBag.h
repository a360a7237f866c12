#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"

class SoundAll;
namespace engine {
class Button;
class ParticleSystem;
class RectTransform;
class SceneObject;
class SkeletonGraphic;
}  // namespace engine

namespace TobiRK::Minigame::BlindBag {

class UIBlindBag;
class UIGiftBlindBag;

// The opening screen: the bag (or ten) tears only while the finger is held on the screen, bursts, and
// the card (or ten cards) jumps out; the exit button closes the screen once the last card has landed.
class UIOpenBlindBag : public UICanvas {
public:
    engine::Ref<UIGiftBlindBag> uiGiftBlindBag;
    std::vector<engine::Ref<UIGiftBlindBag>> uiGiftBlindBagX10;
    std::vector<engine::Vector2> pointMoveGiftBlindBagX10;
    bool isOpenX10Pack = false;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletonGraphicAnother;
    std::vector<engine::Ref<engine::RectTransform>> pointDads;
    std::string animationName = "tear";
    std::string endAnimationName = "burst";
    float animationSpeed = 1.0f;
    float animationSpeedEnd = 1.0f;
    engine::Ref<engine::SceneObject> objTutHand;
    engine::Vector2 targetItemPos{0, 300};
    engine::Ref<engine::ParticleSystem> objFogStar;
    engine::Ref<engine::ParticleSystem> fxOpenPack;
    std::vector<engine::Ref<engine::ParticleSystem>> fxRarePack;  // by TypeRare
    engine::Ref<SoundAll> soundAll;                               // 0 the tearing loop, 1 the burst
    bool isDone = false;
    bool isOpenDone = false;
    float savedTime = 0.0f;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<UIBlindBag> uiBlindBag;

    void Start() override;
    // Like the exit button, the back button closes the screen only once the last card has landed.
    bool ClosesOnBack() const override { return isOpenDone; }
    void Update() override;
    void Show(bool isShown, bool isShowAni) override;
    void Init();
    void ResetAnimation();
    void PlayAnimation();
    void PauseAnimation();
    void PlayEndAnimation();
    void OnAnimationComplete();
    void OnEndAnimationComplete();
    void OpenBlindBag();
    void MoveOnePack();
    void ShowPackAnimX10(bool isOn);
    void SetIsOpenDone() { isOpenDone = true; }
    bool IsTearing() const { return tearing_; }

    // Skeleton poses are not drawn: a tearing bag's picture rocks harder as the tear goes on, and a
    // bursting one squashes and springs back over its burst.
    static constexpr float kRockSpeed = 25.0f;  // radians of the rocking wave a second of tear
    static constexpr float kRockFrom = 2.0f;    // degrees at the start of the tear
    static constexpr float kRockGrow = 8.0f;    // degrees more at its end

private:
    void ShowTear();
    static void ShowBurst(engine::SkeletonGraphic* bag, float length);
    engine::Routine DelayMoveItemPackX10();
    void Land(UIGiftBlindBag* card, bool isLast);
    void DropBag(engine::SceneObject* bag, float delay);
    engine::TweenHandle arrItemTween;
    int completeListener_ = -1;
    bool tearing_ = false;
    bool started_ = false;
};

}  // namespace TobiRK::Minigame::BlindBag
