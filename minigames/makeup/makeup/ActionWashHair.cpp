/*
 * Rinses bubbles away and, where wanted, erases a dirt mask with the same tool. Check hands the
 * working point to CheckWashHair, which sends off each bubble reached and counts it. UpdateInGame
 * updates the mask on its own, and the mask has no say in when the step ends. Once all bubbles are
 * counted, End stops the tool's animation, hides the mask and slides the tool out.
 */
#include "minigames/makeup/makeup/ActionWashHair.h"

#include "engine/anim/Animator.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/SoundManager.h"

namespace TobiRK::Minigame::MakeUpASMR {

void CheckWashHair::Awake() {
    isCheckDone.assign(CreateBots.size(), false);
}

void CheckWashHair::CheckFullPoints(float x, float y) {
    if (CreateBots.empty()) {
        isFullDone = true;
        return;
    }
    MarkWithinReach(x, y, CreateBots, isCheckDone, distanceCheck, [this](size_t i) {
        engine::SpriteRenderer* bubble = CreateBots[i].get();
        engine::Vector3 p = bubble->transform()->position();
        engine::Tweens::DOLocalMove(bubble->transform(), {p.x - 1.0f, p.y, 0.0f}, kRinseSeconds);
        // The fade outlasts this call, so its callback tests the reference before touching the
        // bubble.
        engine::Ref<engine::SpriteRenderer> ref(bubble);
        engine::Tweens::DOFade(bubble, 0.0f, kRinseSeconds).OnComplete([ref] {
            if (ref) ref->gameObject()->SetActive(false);
        });
        Kit::Vibrate(50);
        // Counted as the rinse starts, not when the fade ends, so isFullDone can be set while the
        // last bubble is still fading.
        CheckFullDone();
    });
}

void CheckWashHair::CheckFullDone() {
    ++intCheck;
    if (intCheck >= static_cast<int>(CreateBots.size())) isFullDone = true;
}

void CheckWashHair::EndAction() {
    for (auto& bubble : CreateBots)
        if (bubble) bubble->gameObject()->SetActive(false);
}

void ActionWashHair::Enter() {
    // The mask is tied to the working point before the base entry, so it already follows the tool
    // when work starts.
    if (ScratchCardManager && ScratchCardManager->Card && tranformCheck)
        ScratchCardManager->Card->objectMove = tranformCheck->gameObject();
    ActionBase::Enter();
}

void ActionWashHair::StartTouchMove() {
    ActionBase::StartTouchMove();
    if (cachedAnimator) cachedAnimator->SetBool("isStart", true);
    // The water runs until the step ends.
    if (SoundManager* sound = Kit::Sound())
        sound->PlayLoop(typeWash == TypeWash::HAIR ? "AudioBotBia" : "AudioShowerTien");
}

void ActionWashHair::UpdateInGame() {
    if (!isStartUpdate) return;
    if (checkWashHair && checkWashHair->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    MoveMouse();
    engine::ScratchCard* card = ScratchCardManager ? ScratchCardManager->Card.get() : nullptr;
    // With isNotWashDirty set the mask is never updated, and the step consists of the bubbles
    // alone.
    if (card && !isNotWashDirty) card->UpdateCard(isTouch);
}

void ActionWashHair::Check() {
    if (!checkWashHair) return;
    engine::Vector2 p = WorkPoint();
    checkWashHair->CheckFullPoints(p.x, p.y);
}

void ActionWashHair::End() {
    if (ending_) return;
    ending_ = true;
    if (typeWash == TypeWash::HAIR) Kit::Compliment();
    if (cachedAnimator) cachedAnimator->SetBool("isStart", false);
    // The mask goes as a whole, so dirt that was not rubbed off disappears with it.
    if (ScratchCardManager) ScratchCardManager->gameObject()->SetActive(false);
    SlideOutAndAdvance();
}

void ActionWashHair::EndAction() {
    // Hidden here as well, for a step closed without End; switching it off twice changes nothing.
    if (ScratchCardManager) ScratchCardManager->gameObject()->SetActive(false);
    if (checkWashHair) checkWashHair->EndAction();
}

}  // namespace TobiRK::Minigame::MakeUpASMR
