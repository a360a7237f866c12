/*
 * Runs one garment bubble from its arrival to the player's choice. Setup stores the garment, grows
 * the bubble and schedules the hand hint; a click starts SelectRoutine, which locks the screen,
 * waits, breaks the bubble and passes this option to the screen. The stored garment gates the
 * clicks, and a flag in the player data, shared by the bubbles, ends the hint for good.
 */
#include "shop/fashion/lor/UIItemOptionLOR.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/UIInGameLOR.h"

namespace Pelican::LeftOrRight {

void UIItemOptionLOR::Awake() {
    if (btnOption) btnOption->onClick.AddListener([this] { OnClickSelect(); });
    // Invoke and CancelInvoke find the method by this string, so the name must match in all three
    // places.
    RegisterInvokable("ShowHandTutorial", [this] { ShowHandTutorial(); });
}

void UIItemOptionLOR::Update() {
    transform()->setEulerAngles(worldAngle);
    // The hand comes second because turning the option turns its children with it.
    if (handTutorial && handTutorial->activeSelf()) handTutorial->transform()->setEulerAngles(handAngle);
}

// An empty garment hides the icon and locks the button. A valid one does not unlock it again: that
// takes ChangeInteractable(true) after this call, since it tests the garment stored here.
void UIItemOptionLOR::Setup(const ClothRef& cloth) {
    cloth_ = cloth;
    if (!cloth) {
        engine::Log::Error("Failed to Setup: DataClothLOR is null");
        if (imgOptionIcon) imgOptionIcon->gameObject()->SetActive(false);
        ChangeInteractable(false);
        return;
    }
    if (handTutorial) handTutorial->SetActive(false);
    if (imgOptionIcon) {
        imgOptionIcon->setSprite(cloth->icon);
        imgOptionIcon->gameObject()->SetActive(true);
    }
    if (fxBubble) fxBubble->SetActive(true);
    transform()->setLocalScale({0, 0, 0});
    engine::Tweens::DOScale(transform(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack).SetTarget(this);
    // The growth takes 1 s, so the hint comes 1.8 s after the bubble has settled.
    Invoke("ShowHandTutorial", 2.8f);
}

// The conditions are tested when the delay ends, not when it is set, so a right-hand choice made
// in between keeps the hint away.
void UIItemOptionLOR::ShowHandTutorial() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (!isLeft && handTutorial && data && !data->GetHandTutorialLOR() && cloth_)
        handTutorial->SetActive(true);
}

void UIItemOptionLOR::ChangeInteractable(bool value) {
    if (btnOption) btnOption->setInteractable(value && cloth_ != nullptr);
}

void UIItemOptionLOR::OnClickSelect() {
    if (!cloth_) return;
    StartCoroutine(SelectRoutine());
}

engine::Routine UIItemOptionLOR::SelectRoutine() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundHandSelectLOR();
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // Only choosing the right bubble, the one that carries the hint, marks it as learned; after a
    // left choice it can appear again.
    if (!isLeft && data && !data->GetHandTutorialLOR()) {
        data->SetHandTutorialLOR(true);
        if (handTutorial) handTutorial->SetActive(false);
    }
    CancelInvoke("ShowHandTutorial");
    if (screen) {
        if (CharacterManager* front = screen->frontCharacter; front && front->characterAnimation)
            front->characterAnimation->PlaySequenceAnims(
                {isLeft ? AnimType::choose_left : AnimType::choose_right}, AnimType::sit_idle);
        // Locking has to precede the half-second wait, during which another tap could start a
        // second routine.
        screen->ChangeInteractable(false);
    }
    co_await engine::WaitSeconds(0.5f);
    BreakBubble();
    if (screen) screen->HandleRemainItem(this);
}

void UIItemOptionLOR::BreakBubble() {
    if (fxBubble) fxBubble->SetActive(false);
    if (fxBubbleExplode) fxBubbleExplode->Play();
    if (imgOptionIcon) imgOptionIcon->gameObject()->SetActive(false);
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBubbleBreakLOR();
}

}  // namespace Pelican::LeftOrRight
