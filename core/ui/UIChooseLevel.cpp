/*
 * Runs the hub's game list: opening it resets the play mode and starts the lobby sound, and
 * ResetListLevelChoose hands the manager a new play order. Beside the list a character alternates
 * between a looping default animation and the clips in animations. Completion events drive that
 * cycle through OnAnimationComplete and WaitAndPlayNextAnimation, with isWaitNewAnim marking the
 * pause between clips.
 */
#include "core/ui/UIChooseLevel.h"

#include <utility>
#include <vector>

#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "core/ui/EndScreenKit.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"

void UIChooseLevel::Start() {
    if (!skeletonGraphic || animations.empty())
        engine::Log::Error("SkeletonGraphic or animations list is not set!");
}

void UIChooseLevel::OnDestroy() {
    // The handler captures this object, so it has to leave the skeleton's event before the object
    // goes; -1 means that nothing is subscribed.
    if (skeletonGraphic && completeListener_ >= 0)
        if (engine::AnimationState* state = skeletonGraphic->state())
            state->Complete.Remove(completeListener_);
    completeListener_ = -1;
    if (animationCoroutine) StopCoroutine(animationCoroutine);
}

void UIChooseLevel::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (!isShown) return;
    if (Pelican::GameManager* gm = Pelican::GameManager::Instance()) gm->MINIGAME_CURRENT_MODE = 0;
    if (Pelican::SoundManager* sound = Pelican::SoundManager::Instance())
        sound->PlayFxSound(Pelican::GameSound::Lobby);
    ScreenAds::ShowIconAd();
}

void UIChooseLevel::ResetListLevelChoose() {
    auto* gm = Pelican::GameManager::Instance();
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!gm || !store || !store->dataLevel) return;
    // Favourites first, each part in the list's own order; every heart is read once.
    const std::vector<LEVEL_NAME>& list = store->dataLevel->ListLevelChoose;
    std::vector<LEVEL_NAME> order;
    order.reserve(list.size());
    std::vector<LEVEL_NAME> rest;
    rest.reserve(list.size());
    // With A, B, C, D listed and hearts on B and D, order takes B, D and rest takes A, C, which
    // joins to B, D, A, C.
    for (LEVEL_NAME l : list) (store->GetIsHeartLevel(static_cast<int>(l)) ? order : rest).push_back(l);
    order.insert(order.end(), rest.begin(), rest.end());
    gm->ListLevelChoose = std::move(order);
    if (!enhancedScroller) return;
    // The list is filled again from the new order and comes back where the player left it (after a game,
    // or a heart taken off), not at the top; the rows in view are filled again in place.
    enhancedScroller->RefreshData();
}

void UIChooseLevel::SetSizeParentListGame(bool isHaveAds) {
    auto bottom = [](engine::RectTransform* rect, float y) {
        if (!rect) return;
        engine::Vector2 min = rect->offsetMin();
        rect->setOffsetMin({min.x, y});
    };
    bottom(rectParentListGames.get(), isHaveAds ? 336.0f : 170.0f);
    bottom(rectScroll.get(), isHaveAds ? 340.0f : kListBottomWithoutAds);
}

void UIChooseLevel::OnClickBtnNoAds() {
    EndScreenKit::Click();
    EndScreenKit::OpenNoAdsPopup();
}

void UIChooseLevel::Subscribe() {
    // Called from both places that start an animation, since the skeleton may have no state at the
    // first try. The id check keeps it to one listener, so a completion isn't handled twice.
    if (!skeletonGraphic || completeListener_ >= 0) return;
    if (engine::AnimationState* state = skeletonGraphic->state())
        completeListener_ = state->Complete.Add([this](engine::TrackEntry* e) { OnAnimationComplete(e); });
}

engine::Routine UIChooseLevel::DelayNextAnimation() {
    isWaitNewAnim = false;
    if (skeletonGraphic)
        if (engine::AnimationState* state = skeletonGraphic->state())
            state->SetAnimation(0, defaultAnimation, true);
    Subscribe();
    engine::WaitSeconds wait(3.0f);
    co_await wait;
    PlayNextAnimation();
}

void UIChooseLevel::PlayNextAnimation() {
    Subscribe();
    if (animations.empty()) return;
    // The index is a public field and the list can change, so it is wrapped before use: with 3
    // clips, 5 becomes 2, and the next one is 0.
    currentAnimationIndex %= static_cast<int>(animations.size());
    if (skeletonGraphic)
        if (engine::AnimationState* state = skeletonGraphic->state())
            state->SetAnimation(0, animations[static_cast<size_t>(currentAnimationIndex)], false);
    currentAnimationIndex = (currentAnimationIndex + 1) % static_cast<int>(animations.size());
}

void UIChooseLevel::OnAnimationComplete(engine::TrackEntry*) {
    // The looping default animation can complete during the pause as well; handling that would
    // start the pause over and put off the next clip.
    if (isWaitNewAnim) return;
    if (skeletonGraphic)
        if (engine::AnimationState* state = skeletonGraphic->state())
            state->SetAnimation(0, defaultAnimation, true);
    if (animationCoroutine) StopCoroutine(animationCoroutine);
    animationCoroutine = StartCoroutine(WaitAndPlayNextAnimation());
}

engine::Routine UIChooseLevel::WaitAndPlayNextAnimation() {
    isWaitNewAnim = true;
    engine::WaitSeconds wait(animationInterval);
    co_await wait;
    // The next clip is set while the flag is still up, so a late completion of the default
    // animation can't start a second pause.
    PlayNextAnimation();
    isWaitNewAnim = false;
}
