/*
 * Runs the opening screen, where the player holds a finger down to tear a bag and reward cards
 * then fly out. Update turns press and release into PlayAnimation and PauseAnimation, with
 * savedTime carrying the tear across pauses. When the tear animation completes,
 * OnAnimationComplete sets isDone, which ends input, and starts both the cards and the bag's end
 * animation. A single bag goes through MoveOnePack, ten through a coroutine that bursts the other
 * bags in turn. The exit button appears when the last card lands. isOpenX10Pack has to be set
 * before Show, and the cards drawn before they fly.
 */
#include "hub/blindbag/UIOpenBlindBag.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/SoundAll.h"
#include "core/sound/SoundManager.h"
#include "core/ui/UiController.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hub/avatar/UiChooseAvatar.h"
#include "hub/blindbag/UIBlindBag.h"
#include "hub/blindbag/UIGiftBlindBag.h"

namespace TobiRK::Minigame::BlindBag {
namespace {

// Update uses this to ignore presses while the profile screen is up, so that tapping there does
// not tear the bag.
bool ProfileShown() {
    auto* ui = Pelican::UI::UiController::Current();
    return ui && ui->UiChooseAvatar && ui->UiChooseAvatar->IsShow();
}

// Gives the entry on track 0, or null when the bag, its state or the track is missing. Callers use
// the pointer at once and do not store it.
engine::TrackEntry* Current(engine::SkeletonGraphic* bag) {
    engine::AnimationState* state = bag ? bag->state() : nullptr;
    return state ? state->GetCurrent(0).get() : nullptr;
}

// Undoes what an earlier opening left behind: the rocking angle, the punch scale and the drop to y
// -2000.
void ResetBag(engine::SkeletonGraphic* bag) {
    if (!bag) return;
    if (auto* state = bag->state()) state->ClearTracks();
    if (auto* skeleton = bag->skeleton()) skeleton->SetToSetupPose();
    bag->transform()->setLocalPosition({0, -400, 0});
    bag->transform()->setLocalEulerAngles({0, 0, 0});
    bag->transform()->setLocalScale({1, 1, 1});
}

}  // namespace

void UIOpenBlindBag::Start() {
    // Show calls this directly, so the listener exists even if the screen is shown before its
    // first frame. The flag keeps a second call from adding the listener twice.
    if (started_) return;
    started_ = true;
    engine::Ref<UIOpenBlindBag> self = this;
    if (btnExit)
        btnExit->onClick.AddListener([self] {
            if (!self || !self->isOpenDone) return;
            if (auto* sound = Pelican::SoundManager::Instance()) sound->PlaySoundButton();
            self->Show(false, true);
        });
}

void UIOpenBlindBag::Show(bool isShown, bool isShowAni) {
    Start();
    UICanvas::Show(isShown, isShowAni);
    if (isShown) {
        Init();
        engine::AnimationState* state = skeletonGraphic ? skeletonGraphic->state() : nullptr;
        if (state) {
            // If the screen was closed before the tear finished, the old listener is still
            // attached; it is removed so that reopening leaves just one.
            if (completeListener_ >= 0) state->Complete.Remove(completeListener_);
            engine::Ref<UIOpenBlindBag> self = this;
            completeListener_ = state->Complete.Add([self](engine::TrackEntry* entry) {
                // The state reports completion for whatever it plays, so the name is compared to
                // react to the tear and not to the end animation.
                if (self && entry && entry->animationName() == self->animationName)
                    self->OnAnimationComplete();
            });
        }
    } else if (uiBlindBag && uiBlindBag->objBlindBagDemo) {
        uiBlindBag->objBlindBagDemo->SetActive(true);
    }
}

void UIOpenBlindBag::Init() {
    savedTime = 0.0f;
    tearing_ = false;
    ResetAnimation();
    if (objTutHand) objTutHand->SetActive(true);
    if (objFogStar) objFogStar->Play();
    for (auto& fx : fxRarePack)
        if (fx) fx->Stop();
    if (btnExit) btnExit->gameObject()->SetActive(false);
    isDone = false;
    isOpenDone = false;
    if (soundAll) {
        // The tearing loop is started and paused straight away, so PlayAnimation and
        // PauseAnimation only have to resume and pause it.
        soundAll->PlayFxSoundLoop(0);
        soundAll->PauseFxSound();
    }
}

void UIOpenBlindBag::ResetAnimation() {
    if (skeletonGraphic) {
        // Tweens go first, since one still running could move the bag again after the reset.
        engine::Tween::KillTarget(skeletonGraphic->gameObject());
        ResetBag(skeletonGraphic.get());
    }
    if (isOpenX10Pack)
        for (auto& bag : skeletonGraphicAnother) ResetBag(bag.get());
}

void UIOpenBlindBag::Update() {
    if (isDone) return;
    auto& input = engine::Input::Of(engine());
    if (input.GetMouseButtonDown(0) && !ProfileShown()) {
        if (objTutHand) objTutHand->SetActive(false);
        PlayAnimation();
    } else if (input.GetMouseButtonUp(0) && tearing_) {
        PauseAnimation();
    }
    if (tearing_) ShowTear();
}

void UIOpenBlindBag::ShowTear() {
    engine::TrackEntry* entry = Current(skeletonGraphic.get());
    if (!entry) return;
    float length = entry->Animation().duration;
    // A tear 2 seconds long that stands at 0.5 gives 0.25, so the swing is kRockFrom plus a
    // quarter of kRockGrow. The clamp caps the swing at the sum of both, and a zero length counts
    // as no progress instead of dividing by zero.
    float progress = length > 0.0f ? std::clamp(entry->TrackTime / length, 0.0f, 1.0f) : 0.0f;
    float angle = std::sin(entry->TrackTime * kRockSpeed) * (kRockFrom + kRockGrow * progress);
    skeletonGraphic->transform()->setLocalEulerAngles({0, 0, angle});
}

void UIOpenBlindBag::ShowBurst(engine::SkeletonGraphic* bag, float length) {
    if (!bag || length <= 0.0f) return;
    engine::Transform* picture = bag->transform();
    // The tear stops at some rocking angle, and the punch works from the current scale, so both
    // are put back to neutral first.
    picture->setLocalEulerAngles({0, 0, 0});
    picture->setLocalScale({1, 1, 1});
    engine::Tweens::DOPunchScale(picture, {0.3f, -0.25f, 0}, length, 6, 0.5f);
}

void UIOpenBlindBag::PlayAnimation() {
    engine::AnimationState* state = skeletonGraphic ? skeletonGraphic->state() : nullptr;
    if (!state) return;
    tearing_ = true;
    if (soundAll) soundAll->ResumeFxSound();
    engine::TrackEntryRef entry = state->SetAnimation(0, animationName, true);
    if (!entry) return;
    // SetAnimation begins a new entry at time zero. If the finger was lifted at 0.8 seconds, this
    // makes the next press go on from 0.8.
    entry->TrackTime = savedTime;
    entry->TimeScale = animationSpeed;
}

void UIOpenBlindBag::PauseAnimation() {
    tearing_ = false;
    if (soundAll) soundAll->PauseFxSound();
    if (engine::TrackEntry* entry = Current(skeletonGraphic.get())) {
        // A time scale of zero freezes the picture in its half-torn pose, while clearing the track
        // would lose it.
        entry->TimeScale = 0.0f;
        savedTime = entry->TrackTime;
    }
}

void UIOpenBlindBag::OnAnimationComplete() {
    if (isDone) return;
    if (fxOpenPack) fxOpenPack->Play();
    // Set before the cards start, so that Update ignores the finger from here on and a further
    // completion of the looping tear returns at the top.
    isDone = true;
    tearing_ = false;
    if (engine::AnimationState* state = skeletonGraphic ? skeletonGraphic->state() : nullptr;
        state && completeListener_ >= 0) {
        state->Complete.Remove(completeListener_);
        completeListener_ = -1;
    }
    // The finger is still down when the bag bursts: the tearing loop ends with the tear.
    if (soundAll) soundAll->StopFxSound();
    OpenBlindBag();
    PlayEndAnimation();
}

void UIOpenBlindBag::OpenBlindBag() {
    if (soundAll) soundAll->PlayFxSound(1);
    if (objFogStar) objFogStar->Stop();
    if (isOpenX10Pack) {
        StartCoroutine(DelayMoveItemPackX10());
    } else {
        MoveOnePack();
    }
}

void UIOpenBlindBag::PlayEndAnimation() {
    engine::AnimationState* state = skeletonGraphic ? skeletonGraphic->state() : nullptr;
    if (!state) return;
    engine::TrackEntryRef entry = state->SetAnimation(0, endAnimationName, false);
    if (!entry) return;
    entry->TimeScale = animationSpeedEnd;
    // The punch should last as long as the animation is seen: 1 second at speed 2 gives 0.5. A
    // speed of zero would divide by zero, so the punch is skipped.
    if (animationSpeedEnd > 0.0f)
        ShowBurst(skeletonGraphic.get(), entry->Animation().duration / animationSpeedEnd);
    engine::Ref<UIOpenBlindBag> self = this;
    entry->Complete.Add([self](engine::TrackEntry*) {
        if (self) self->OnEndAnimationComplete();
    });
}

void UIOpenBlindBag::OnEndAnimationComplete() {
    // In a ten-bag opening the coroutine drops the first bag itself, so doing it here too would
    // start a second fall.
    if (!isOpenX10Pack && skeletonGraphic) DropBag(skeletonGraphic->gameObject(), 0.0f);
}

void UIOpenBlindBag::DropBag(engine::SceneObject* bag, float delay) {
    if (bag) engine::Tweens::DOLocalMoveY(bag->transform(), -2000.0f, 0.5f).SetDelay(delay);
}

// Called as each card's jump ends. The exit button waits for the last one, so the player cannot
// leave while cards are still in the air.
void UIOpenBlindBag::Land(UIGiftBlindBag* card, bool isLast) {
    if (!card) return;
    if (isLast) {
        if (btnExit) btnExit->gameObject()->SetActive(true);
        SetIsOpenDone();
    }
    card->CheckAddStarAnimDone();
}

void UIOpenBlindBag::MoveOnePack() {
    UIGiftBlindBag* card = uiGiftBlindBag.get();
    if (!card) return;
    // The idle pulse of an earlier opening outlives it, so it is rewound before the card's scale
    // is set again.
    arrItemTween.Rewind();
    card->gameObject()->SetActive(true);
    card->transform()->setLocalPosition({0, 0, 0});
    card->transform()->setLocalScale({1, 1, 1});
    engine::Tweens::DOScale(card->transform(), 5.0f, 0.5f).SetEase(engine::Ease::OutBack);
    // targetItemPos is relative to this screen, whereas the jump takes a world position.
    engine::Vector3 target = transform()->TransformPoint({targetItemPos.x, targetItemPos.y, 0});
    engine::Ref<UIOpenBlindBag> self = this;
    engine::Ref<UIGiftBlindBag> cardRef = card;
    engine::Tweens::DOJump(card->transform(), target, 450.0f, 1, 2.0f)
        .SetEase(engine::Ease::OutQuart)
        .OnComplete([self, cardRef] {
            if (!self || !cardRef) return;
            // The first landing creates an endless pulse between scale 5.0 and 5.2. Auto-kill is
            // off, so later landings can restart that tween instead of building another.
            if (!self->arrItemTween.IsActive())
                self->arrItemTween = engine::Tweens::DOScale(cardRef->transform(), 5.2f, 1.0f)
                                         .SetEase(engine::Ease::InOutQuad)
                                         .SetLoops(-1, engine::LoopType::Yoyo)
                                         .SetAutoKill(false);
            else
                self->arrItemTween.Restart();
            auto rare = static_cast<size_t>(cardRef->ItemGetNow.typeRare);
            if (rare < self->fxRarePack.size() && self->fxRarePack[rare]) self->fxRarePack[rare]->Play();
            self->Land(cardRef.get(), true);
        });
}

// Card i comes out of bag i: bag 0 is skeletonGraphic, already torn by the player, and bag i above
// 0 is skeletonGraphicAnother[i - 1]. Card 0 appears after 0.25 seconds and card 1 at about 1.0,
// because of the extra half second before it. Each later card waits until the bag before it has
// burst and begun to fall.
engine::Routine UIOpenBlindBag::DelayMoveItemPackX10() {
    size_t count = uiGiftBlindBagX10.size();
    for (size_t i = 0; i < count; ++i) {
        if (i == 1) co_await Pelican::Yielders::Get(0.5f);
        if (i < pointDads.size() && pointDads[i]) {
            engine::Tweens::DOAnchorPos(pointDads[i].get(), {0, -400}, 0.25f).SetEase(engine::Ease::OutQuad);
            engine::Tweens::DOScale(pointDads[i]->transform(), 1.0f, 0.25f);
        }
        co_await Pelican::Yielders::Get(0.25f);
        UIGiftBlindBag* card = uiGiftBlindBagX10[i].get();
        if (card) {
            card->gameObject()->SetActive(true);
            card->transform()->setLocalPosition({0, 0, 0});
            card->transform()->setLocalScale({4, 4, 4});
            engine::Tweens::DOScale(card->transform(), 1.55f, 0.5f).SetEase(engine::Ease::InQuart);
            // A card with no listed point flies to the screen's own origin.
            engine::Vector2 point =
                i < pointMoveGiftBlindBagX10.size() ? pointMoveGiftBlindBagX10[i] : engine::Vector2{};
            engine::Vector3 target = transform()->TransformPoint({point.x, point.y, 0});
            engine::Ref<UIOpenBlindBag> self = this;
            engine::Ref<UIGiftBlindBag> cardRef = card;
            bool isLast = i + 1 == count;
            engine::Tweens::DOJump(card->transform(), target, 300.0f, 1, 2.0f)
                .SetEase(engine::Ease::OutQuart)
                .OnComplete([self, cardRef, isLast] {
                    if (self && cardRef) self->Land(cardRef.get(), isLast);
                });
        }
        if (i == 0) {
            // The 0.3 second delay leaves the bag's end animation visible before it falls.
            if (skeletonGraphic) DropBag(skeletonGraphic->gameObject(), 0.3f);
            continue;
        }
        engine::SkeletonGraphic* bag =
            i - 1 < skeletonGraphicAnother.size() ? skeletonGraphicAnother[i - 1].get() : nullptr;
        engine::AnimationState* state = bag ? bag->state() : nullptr;
        // A missing bag skips only the burst; its card is already on its way.
        if (!state) continue;
        engine::TrackEntryRef tear = state->SetAnimation(0, animationName, false);
        if (tear) tear->TimeScale = 5.0f;
        // The flag is shared with the callback, which may outlive this pass of the loop. It is
        // polled every 0.02 seconds, and without a tear entry there is no wait at all, since
        // nothing would ever set it.
        auto burst = std::make_shared<bool>(false);
        if (tear) tear->Complete.Add([burst](engine::TrackEntry*) { *burst = true; });
        while (!*burst && tear) co_await Pelican::Yielders::Get(0.02f);
        if (engine::TrackEntryRef end = state->SetAnimation(0, endAnimationName, false))
            ShowBurst(bag, end->Animation().duration);
        if (soundAll) soundAll->PlayFxSound(1);
        if (fxOpenPack) fxOpenPack->Play();
        co_await Pelican::Yielders::Get(0.4f);
        DropBag(bag->gameObject(), 0.0f);
    }
}

// Switches the additional bags only; skeletonGraphic serves both kinds of opening and is left as
// it is.
void UIOpenBlindBag::ShowPackAnimX10(bool isOn) {
    for (auto& bag : skeletonGraphicAnother)
        if (bag) bag->gameObject()->SetActive(isOn);
}

}  // namespace TobiRK::Minigame::BlindBag
