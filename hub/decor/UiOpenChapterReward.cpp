/*
 * Runs the chapter gift from granting to celebration. Setup must come first: it stores the rewards
 * and resets the box and items, then OpenGift moves the box in, opens it and spreads the items.
 * The player's tap sends them to the avatar button, and fireworks lead on to the new-chapter popup
 * or back to the room. The steps are chained by tween callbacks and delayed calls, with the tap
 * button disabled outside its own step. Rewards, items, target positions and pulse tweens are
 * matched by index.
 */
#include "hub/decor/UiOpenChapterReward.h"

#include <algorithm>

#include "core/game/Yielders.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/decor/DecorContext.h"
#include "hub/decor/DecorManager.h"
#include "hub/decor/ItemPreviewReward.h"
#include "hub/decor/UiLobbyDecoration.h"
#include "hub/decor/UiUnlockNewChapter.h"
#include "hub/top/UiTop.h"

namespace Quillo::Minigame::LobbyDecoration {
namespace {

// Null when the interface or its top bar is absent, so each caller tests it.
UiTop* TopBar() {
    auto* ui = DecorContext::Ui();
    return ui ? ui->UiTop.get() : nullptr;
}

}  // namespace

// Only frames and avatars are stored; other reward types pass through without effect, and without
// a data store nothing is granted.
void UiOpenChapterReward::GrantRewards(const std::vector<InfoChapterReward>& infos) {
    auto* store = Pelican::PlayerDataManager::Instance();
    if (!store) return;
    for (const InfoChapterReward& info : infos) {
        if (info.typeReward == TypeReward::FRAME) store->SetFramesUnlocked(info.id);
        if (info.typeReward == TypeReward::AVATAR) store->SetAvatarUnlocked(info.id);
    }
}

void UiOpenChapterReward::Start() {
    if (started_) return;
    started_ = true;
    engine::Ref<UiOpenChapterReward> self = this;
    if (btnTapToReceive)
        btnTapToReceive->onClick.AddListener([self] {
            if (self) self->OnClickBtnTap();
        });
    // One empty slot per item, so the pulse of item i can be found and stopped at slot i.
    arrItemTween.assign(arrItems.size(), {});
}

size_t UiOpenChapterReward::ShownCount() const {
    // Limits the display, not the grant: four rewards with three items show three, yet
    // GrantRewards still receives all four.
    return std::min(arrInfoRewards.size(), arrItems.size());
}

void UiOpenChapterReward::Setup(const std::vector<InfoChapterReward>& infos, bool isLastChapter) {
    Start();
    isAllChapterUnlocked = isLastChapter;
    // Must be set before the loop below, because ShownCount reads it; being a copy of infos, it
    // also keeps infos[i] in range.
    arrInfoRewards = infos;
    // Stays locked through the whole sequence until the fireworks end.
    if (auto* top = TopBar()) top->ToggleBtnAvaInteractable(false);
    if (btnTapToReceive) btnTapToReceive->setInteractable(false);
    if (objectTapToReceive) objectTapToReceive->SetActive(false);
    if (fxOpen) fxOpen->SetActive(false);
    // Granted before any animation, so the rewards do not depend on the player's tap.
    GrantRewards(infos);
    for (size_t i = 0; i < ShownCount(); ++i) {
        ItemPreviewReward* item = arrItems[i].get();
        if (!item) continue;
        item->Display(infos[i]);
        // The items wait at zero size where the box will open, ready to spring out of it.
        item->transform()->setLocalScale({0, 0, 0});
        item->RectTransform()->setAnchoredPosition(openPos);
    }
    if (giftTransform) {
        giftTransform->setAnchoredPosition(defaultPos);
        giftTransform->transform()->setLocalScale({defaultScale, defaultScale, defaultScale});
    }
}

void UiOpenChapterReward::SetAnimation(const std::string& animation, bool isLoop) {
    if (!giftSkeletonGraphic || !giftSkeletonGraphic->valid()) return;
    engine::TrackEntryRef entry = giftSkeletonGraphic->state()->SetAnimation(0, animation, isLoop);
    // A looping idle gets no punch; only a one-time opening does.
    if (isLoop || !entry) return;
    // Skeleton poses are not drawn: the box's picture squashes and springs back over the opening.
    float length = entry->Animation().duration;
    // The punch lasts as long as the clip and grows with the box: at an openScale of 2 it is 0.5
    // wider and 0.4 lower.
    if (length > 0.0f)
        engine::Tweens::DOPunchScale(giftSkeletonGraphic->transform(),
                                     {0.25f * openScale, -0.2f * openScale, 0}, length, 6, 0.5f);
}

void UiOpenChapterReward::OpenGift() {
    Start();
    Show(true, true);
    SetAnimation(animIdle, true);
    if (!giftTransform) return;
    // Growth and movement share 1.5 s, so the box reaches full size as it arrives, and only then
    // opens.
    engine::Tweens::DOScale(giftTransform->transform(), openScale, 1.5f).SetEase(engine::Ease::OutQuad);
    engine::Ref<UiOpenChapterReward> self = this;
    engine::Tweens::DOAnchorPos(giftTransform.get(), openPos, 1.5f)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([self] {
            if (!self) return;
            self->SetAnimation(self->animOpen, false);
            // This delay and the next both count from the start of the opening: the sound comes at
            // 0.58 s and the items at 0.78 s.
            self->CoroutineDelayedCall(0.58f,
                                       [] { DecorContext::Sound(Pelican::GameSound::Story_Open_Gift); });
            self->CoroutineDelayedCall(0.78f, [self] {
                if (!self) return;
                if (self->fxOpen) self->fxOpen->SetActive(true);
                for (size_t i = 0; i < self->arrItems.size(); ++i) {
                    ItemPreviewReward* item = self->arrItems[i].get();
                    if (!item) continue;
                    if (i >= self->ShownCount()) {
                        item->gameObject()->SetActive(false);
                        continue;
                    }
                    item->gameObject()->SetActive(true);
                    // Each item takes 0.1 s longer than the one before, 0.5 s, 0.6 s, 0.7 s, so
                    // they land one after another.
                    float duration = 0.5f + 0.1f * static_cast<float>(i);
                    engine::Tweens::DOScale(item->transform(), 1.0f, duration).SetEase(engine::Ease::OutBack);
                    engine::Ref<ItemPreviewReward> itemRef = item;
                    // An item without its own target position goes to the anchor origin.
                    engine::Vector2 target =
                        i < self->arrTargetItemPos.size() ? self->arrTargetItemPos[i] : engine::Vector2{0, 0};
                    engine::Tweens::DOAnchorPos(item->RectTransform(), target, duration)
                        .SetEase(engine::Ease::OutBack)
                        .OnComplete([self, itemRef, i] {
                            if (!self || !itemRef) return;
                            // The endless pulse starts only after landing, when the pop-in no
                            // longer needs the scale, and is kept so that the tap can stop it. A
                            // pulse already running is not doubled.
                            if (i < self->arrItemTween.size() && !self->arrItemTween[i].IsActive())
                                self->arrItemTween[i] =
                                    engine::Tweens::DOScale(itemRef->transform(), 1.05f, 1.0f + 0.1f * i)
                                        .SetEase(engine::Ease::InOutQuad)
                                        .SetLoops(-1, engine::LoopType::Yoyo)
                                        .SetAutoKill(false);
                            DecorContext::Sound(Pelican::GameSound::Bubble_Pop);
                        });
                }
                // Leaves time for the landings before the tap is allowed: with three items the
                // last one arrives after 0.7 s.
                self->CoroutineDelayedCall(1.7f, [self] {
                    if (!self) return;
                    if (self->objectTapToReceive) self->objectTapToReceive->SetActive(true);
                    if (self->btnTapToReceive) self->btnTapToReceive->setInteractable(true);
                });
            });
        });
}

void UiOpenChapterReward::OnClickBtnTap() {
    if (objectTapToReceive) objectTapToReceive->SetActive(false);
    // Disabled first, so a second tap cannot start the flight again.
    if (btnTapToReceive) btnTapToReceive->setInteractable(false);
    DecorContext::Sound(Pelican::GameSound::Stamp_Flying);
    engine::Vector3 target = posBtnAva ? posBtnAva->transform()->position() : engine::Vector3{};
    for (size_t i = 0; i < arrItems.size(); ++i) {
        ItemPreviewReward* item = arrItems[i].get();
        if (!item) continue;
        if (i >= ShownCount()) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->gameObject()->SetActive(true);
        // A pulse left running would keep writing the scale and undo the shrink to zero at the end
        // of the flight. Rewinding first puts the item back to its size before the pulse.
        if (i < arrItemTween.size() && arrItemTween[i].IsActive()) {
            arrItemTween[i].Rewind();
            arrItemTween[i].Kill();
            arrItemTween[i] = {};
        }
        engine::Ref<ItemPreviewReward> itemRef = item;
        // This flight uses world positions, since the avatar button lies outside the items' own
        // layout.
        engine::Tweens::DOMove(item->transform(), target, 0.5f + 0.1f * static_cast<float>(i))
            .SetEase(engine::Ease::InBack)
            .OnComplete([itemRef] {
                if (itemRef) itemRef->transform()->setLocalScale({0, 0, 0});
                if (auto* top = TopBar()) top->PopAvatar();
                DecorContext::Sound(Pelican::GameSound::Stamp_Acquired);
            });
    }
    engine::Ref<UiOpenChapterReward> self = this;
    // Waits for the flights before hiding the screen: with three items the last lands at 0.7 s.
    CoroutineDelayedCall(1.2f, [self] {
        if (!self) return;
        // Copied to locals so that the later callback needs nothing from this screen.
        engine::Ref<DecorManager> manager = self->decorManager;
        bool isLast = self->isAllChapterUnlocked;
        self->Show(false, false);
        if (!manager) return;
        manager->ToggleInteractableUi(false);
        manager->EnableFireworks();
        DecorContext::Sound(Pelican::GameSound::Firework);
        // The manager runs this wait because this screen has just been hidden.
        manager->CoroutineDelayedCall(4.0f, [manager, isLast] {
            if (!manager) return;
            manager->DisableFireworks();
            if (auto* top = TopBar()) top->ToggleBtnAvaInteractable(true);
            // After the last chapter there is nothing to announce, so the controls return at once;
            // otherwise they stay off while the new-chapter popup opens.
            if (isLast) {
                manager->ToggleInteractableUi(true);
            } else if (manager->uiUnlockNewChapter) {
                manager->uiUnlockNewChapter->Show(true, true);
            }
        });
    });
}

void UiOpenChapterReward::CoroutineDelayedCall(float delayTime, std::function<void()> callback) {
    StartCoroutine(DelayedCall(delayTime, std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle by the time the wait ends.
engine::Routine UiOpenChapterReward::DelayedCall(float delayTime, std::function<void()> callback) {
    co_await Pelican::Yielders::Get(delayTime);
    if (callback) callback();
}

}  // namespace Quillo::Minigame::LobbyDecoration
