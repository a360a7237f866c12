#pragma once

#include <string>
#include <vector>

#include "core/ui/UICanvas.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class RecyclingListView;
class SceneObject;
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine
class PopUpUnlockLevel;

// The hub's minigame list screen; owns the hub order that the next-minigame button walks (favourites first),
// the list view of the tiles, the animated character beside the list and the video unlock popup.
class UIChooseLevel : public UICanvas {
public:
    // The scroll area's bottom edge without a banner (SetSizeParentListGame(false)); with one it is higher.
    static constexpr float kListBottomWithoutAds = 186.0f;

    bool ClosesOnBack() const override { return false; }
    engine::Ref<engine::SceneObject> objNotiChallenge;
    engine::Ref<engine::RectTransform> rectParentListGames;
    engine::Ref<engine::RectTransform> rectScroll;
    engine::Ref<engine::RecyclingListView> enhancedScroller;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<PopUpUnlockLevel> popUpUnlockLevel;
    std::string defaultAnimation = "idle";
    std::vector<std::string> animations;
    float animationInterval = 10.0f;
    int currentAnimationIndex = 0;
    engine::RoutineHandle animationCoroutine;
    bool isWaitNewAnim = false;

    void Show(bool isShown, bool isShowAni) override;
    void ResetListLevelChoose();
    void SetSizeParentListGame(bool isHaveAds);
    void OnClickBtnNoAds();

    void PlayNextAnimation();
    void OnAnimationComplete(engine::TrackEntry* entry);
    engine::Routine WaitAndPlayNextAnimation();
    engine::Routine DelayNextAnimation();

    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    int completeListener_ = -1;
};
