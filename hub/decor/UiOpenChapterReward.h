#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenHandle.h"
#include "hub/decor/D_ChapterInfo.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class SkeletonGraphic;
}  // namespace engine

namespace Quillo::Minigame::LobbyDecoration {

class DecorManager;
class ItemPreviewReward;

// The chapter gift: the box opens, the chapter's rewards fly out and, on a tap, into the top bar's
// avatar; fireworks, then the new-chapter popup (none after the last chapter).
class UiOpenChapterReward : public UICanvas {
public:
    engine::Ref<engine::RectTransform> giftTransform;
    engine::Ref<engine::SkeletonGraphic> giftSkeletonGraphic;
    std::string animIdle = "idle";
    std::string animOpen = "open";
    engine::Vector2 defaultPos{0, -300};
    engine::Vector2 openPos{0, 260};
    float defaultScale = 0.6f;
    float openScale = 1.0f;
    engine::Ref<engine::SceneObject> fxOpen;
    engine::Ref<engine::RectTransform> posBtnAva;
    std::vector<engine::Ref<ItemPreviewReward>> arrItems;
    std::vector<engine::Vector2> arrTargetItemPos;
    engine::Ref<engine::Button> btnTapToReceive;
    engine::Ref<engine::SceneObject> objectTapToReceive;
    std::vector<InfoChapterReward> arrInfoRewards;
    engine::Ref<DecorManager> decorManager;
    bool isAllChapterUnlocked = false;

    // Stores the avatar and frame rewards as owned (other kinds grant nothing).
    static void GrantRewards(const std::vector<InfoChapterReward>& infos);

    void Start() override;
    // The gift runs to its end; the tap receives it.
    bool ClosesOnBack() const override { return false; }
    void Setup(const std::vector<InfoChapterReward>& infos, bool isLastChapter);
    void OpenGift();
    void OnClickBtnTap();
    void CoroutineDelayedCall(float delayTime, std::function<void()> callback);
    // Sets the gift skeleton's animation on track 0.
    void SetAnimation(const std::string& animation, bool isLoop);

private:
    size_t ShownCount() const;
    engine::Routine DelayedCall(float delayTime, std::function<void()> callback);
    std::vector<engine::TweenHandle> arrItemTween;
    bool started_ = false;
};

}  // namespace Quillo::Minigame::LobbyDecoration
