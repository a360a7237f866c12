/*
 * Drives the choice between two garments, phase by phase. Showing the screen runs Setup, which
 * takes a pair from LevelManagerLOR, fills both bubbles and keeps them locked for a moment.
 * HandleRemainItem then starts a coroutine that flies the chosen icon to the current phase slot,
 * breaks the other bubble and passes the garment to NextPhase. A request for a new option breaks
 * both bubbles and runs Setup again without advancing the phase. The phase itself is held by
 * LevelManagerLOR, not by this screen.
 */
#include "shop/fashion/lor/UIInGameLOR.h"

#include "core/game/GameManager.h"
#include "core/ui/UIInGameNormal.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/PelicanAdManager.h"
#include "services/analytics/SDKManager.h"
#include "shop/fashion/CharacterAnimation.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/IconFlyingFx.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/BattleEvents.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UIItemOptionLOR.h"
#include "shop/fashion/lor/UIItemPet.h"
#include "shop/fashion/lor/UIItemPhaseLOR.h"
#include "shop/fashion/lor/UISpecialBundle.h"

namespace Pelican::LeftOrRight {

void UIInGameLOR::Awake() {
    // Setup schedules this action by name, so the string must match the one given to Invoke there.
    RegisterInvokable("InvokeInteractableLater", [this] { ChangeInteractable(true); });
    for (UIItemOptionLOR* option : {btnLeft, btnRight})
        if (option) option->screen = this;
}

void UIInGameLOR::Start() {
    if (btnNewOption) btnNewOption->onClick.AddListener([this] { OnClickNewOption(); });
    if (btnHome) btnHome->onClick.AddListener([this] { OnClickHome(); });
    if (btnSpecialBundle) btnSpecialBundle->onClick.AddListener([this] { OnClickSpecialBundle(); });
}

void UIInGameLOR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (bg) bg->gameObject()->SetActive(isShown);
    if (!isShown) return;
    Setup();
    if (frontCharacter && frontCharacter->skinChanger) {
        frontCharacter->skinChanger->SetColorSkinDefault();
        frontCharacter->skinChanger->UpdateColor();
    }
    if (backCharacter && backCharacter->skinChanger) {
        backCharacter->skinChanger->SetColorSkinDefault();
        backCharacter->skinChanger->RandomSkin();
        backCharacter->skinChanger->RandomHairColor(false);
        backCharacter->skinChanger->UpdateColor();
    }
    if (iconPetAtTop) iconPetAtTop->Show(false, false);
    RandomizeTheme();
}

void UIInGameLOR::RandomizeTheme() {
    if (themes.empty()) return;
    const Theme& theme =
        themes[static_cast<size_t>(engine().random().Range(0, static_cast<int>(themes.size())))];
    if (bg) bg->setSprite(theme.bg);
    if (!itemChair) return;
    itemChair->setSprite(theme.chair);
    // The native size comes from the sprite, so the sprite has to be set first; the theme's scale
    // is then applied on top.
    itemChair->SetNativeSize();
    if (auto* rect = itemChair->gameObject()->GetComponent<engine::RectTransform>())
        rect->setAnchoredPosition({theme.chairPosition.x, theme.chairPosition.y});
    itemChair->transform()->setLocalScale(theme.chairScale);
}

void UIInGameLOR::Setup() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (!lor) return;
    DataLevelLOR* level = lor->GetDataLevelLOR();
    const auto& icons = level && level->isLevelDress ? spritesIconDress : spritesIconNormal;
    // The two lists may differ in length, and slots beyond the last icon keep the one they have.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && i < icons.size()) items[i]->SetIconPhase(icons[i]);
    // Without level data both refs stay empty, and the bubbles are still set up with them.
    std::pair<ClothRef, ClothRef> pair;
    if (level) pair = level->GetPairOfClothes(Gender::Female, lor->Phase());
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundLeftOrRightLOR(1.5f);
    // The options stay locked until the action scheduled below unlocks them 1.5 seconds later.
    ChangeInteractable(false);
    if (btnLeft) btnLeft->Setup(pair.first);
    if (btnRight) btnRight->Setup(pair.second);
    SetupItemPhase();
    if (backCharacter && backCharacter->characterAnimation)
        backCharacter->characterAnimation->PlaySequenceAnims({AnimType::L_or_R}, AnimType::L_or_R_idle);
    if (frontCharacter && frontCharacter->characterAnimation)
        frontCharacter->characterAnimation->PlayAnimation(AnimType::sit_idle);
    Invoke("InvokeInteractableLater", 1.5f);
    // The pet is offered from phase 2 on and only in the dress-up mode. If no icon comes back, the
    // offer is hidden as in the other modes.
    bool offerPet = lor->Phase() > 1 && lor->GetGameModeLOR() == GameModeLOR::DressUp;
    if (btnSelectPet) {
        engine::SpriteRef icon = offerPet ? lor->GetRandomPetIcon() : nullptr;
        if (icon)
            btnSelectPet->Setup(icon, [this] { HandleSelectPet(); });
        else
            btnSelectPet->Show(false, false);
    }
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // The ad icon shows once the free request is used up, since a set flag sends the next request
    // through a rewarded ad.
    if (iconAdNewOption) iconAdNewOption->SetActive(data && data->GetFreeNewOptionLOR());
}

void UIInGameLOR::SetupItemPhase() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (!lor) return;
    // Slots are matched to phases by position, so a list shorter than endPhase is rejected before
    // any slot changes.
    if (static_cast<int>(items.size()) < lor->endPhase) {
        engine::Log::Error("items should have more than " + std::to_string(lor->endPhase) + " item");
        return;
    }
    int phase = lor->Phase();
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // With startPhase 1, endPhase 5 and phase 3, slots 0 and 1 are Done, slot 2 is Select,
        // slots 3 and 4 are Normal, and a sixth slot would be hidden.
        int p = static_cast<int>(i) + lor->startPhase;
        items[i]->gameObject()->SetActive(p <= lor->endPhase);
        if (p > lor->endPhase) continue;
        items[i]->ChangeState(p < phase    ? UIItemPhaseLOR::ItemState::Done
                              : p == phase ? UIItemPhaseLOR::ItemState::Select
                                           : UIItemPhaseLOR::ItemState::Normal);
    }
}

void UIInGameLOR::ChangeInteractable(bool value) {
    if (btnLeft) btnLeft->ChangeInteractable(value);
    if (btnRight) btnRight->ChangeInteractable(value);
    if (!parentBtnNewOption) {
        if (btnNewOption) btnNewOption->setInteractable(value);
        return;
    }
    engine::Ref<engine::Button> button(btnNewOption);
    // Locking takes effect at once, while unlocking waits for the half-second scale tween to end,
    // so the button can't be pressed while it grows. The completion callback tests its reference
    // because the button may be gone by then.
    if (btnNewOption && !value) btnNewOption->setInteractable(false);
    engine::Tweens::DOScale(parentBtnNewOption, value ? 1.0f : 0.0f, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetTarget(this)
        .OnComplete([button, value] {
            if (button) button->setInteractable(value);
        });
}

void UIInGameLOR::HandleRemainItem(UIItemOptionLOR* chosen) {
    StartCoroutine(RemainRoutine(chosen));
}

engine::Routine UIInGameLOR::RemainRoutine(UIItemOptionLOR* chosen) {
    UIItemOptionLOR* remaining = chosen == btnLeft ? btnRight : btnLeft;
    // The garment is kept in a local because it is needed after both waits. With no chosen bubble
    // it is null: no icon flies, and NextPhase receives null.
    ClothRef cloth = chosen ? chosen->DataClothLOR() : nullptr;
    UIItemPhaseLOR* target = UIItemPhaseLOR::UIItemCurrentPhase();
    if (iconFlyingFx && cloth && target)
        iconFlyingFx->PlayFx(cloth->icon, target->transform(), chosen->transform()->position(),
                             target->transform()->position(), [] {
                                 if (SoundManagerFashion* sound = SoundManagerFashion::Instance())
                                     sound->PlaySoundChosenLOR();
                             });
    // The waits are fixed and don't depend on the flight ending. With the default delayPhase of
    // 0.4, NextPhase runs about 1.4 seconds after the choice.
    co_await engine::WaitSeconds(1.0f);
    if (remaining) remaining->BreakBubble();
    if (btnSelectPet) btnSelectPet->Show(false, false);
    co_await engine::WaitSeconds(delayPhase);
    // The manager is looked up only now, as it may have changed or gone during the waits.
    if (LevelManagerLOR* lor = LevelManagerLOR::Instance()) lor->NextPhase(cloth);
}

void UIInGameLOR::CompletedAllPhase() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (!lor) return;
    for (size_t i = 0; i < items.size(); ++i) {
        UIItemPhaseLOR* item = items[i];
        if (!item) continue;
        int p = static_cast<int>(i) + lor->startPhase;
        if (p > lor->endPhase) {
            item->gameObject()->SetActive(false);
            continue;
        }
        item->ChangeState(UIItemPhaseLOR::ItemState::Done);
        item->transform()->setLocalScale({0.5f, 0.5f, 1});
        // Each slot starts 0.15 seconds after the one before: slot 2 starts at 0.3 seconds and
        // ends at 0.6. Slot 0 grows without a sound.
        auto tween = engine::Tweens::DOScale(item->transform(), 1.0f, 0.3f)
                         .SetEase(engine::Ease::OutBack)
                         .SetDelay(static_cast<float>(i) * 0.15f)
                         .SetTarget(item);
        if (i > 0)
            tween.OnComplete([] {
                if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundChosenLOR();
            });
    }
}

void UIInGameLOR::OnClickNewOption() {
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    // Despite its name, a set flag means the free request has been spent, so the new pair must be
    // earned with an ad.
    if (data && data->GetFreeNewOptionLOR()) {
        engine::Ref<UIInGameLOR> self(this);
        PelicanAdManager::ShowAdsReward(
            [self] {
                if (self) self->HandleClickNewOption();
            },
            "lor_new_option");
        return;
    }
    // The flag is set before the routine starts, so the Setup at its end already shows the ad
    // icon.
    if (data) data->SetFreeNewOptionLOR(1);
    HandleClickNewOption();
}

void UIInGameLOR::HandleClickNewOption() {
    StartCoroutine(NewOptionRoutine());
}

engine::Routine UIInGameLOR::NewOptionRoutine() {
    ChangeInteractable(false);
    if (btnLeft) btnLeft->BreakBubble();
    if (btnRight) btnRight->BreakBubble();
    // The bubbles get half a second to break before Setup refills them. Setup then locks the
    // options for its own 1.5 seconds, so they return about 2 seconds after the request.
    co_await engine::WaitSeconds(0.5f);
    Setup();
}

void UIInGameLOR::OnClickSpecialBundle() {
    SoundManagerFashion::Click();
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    // The list must not be empty, or there would be no valid index to draw.
    if (!lor || !specialBundle || lor->bundleDatas.empty()) return;
    specialBundle->Init(
        lor->bundleDatas[engine().random().Range(0, static_cast<int>(lor->bundleDatas.size()))]);
}

void UIInGameLOR::HandleSelectPet() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    if (!lor) return;
    lor->SetPetIndex();
    engine::SpriteRef icon = lor->GetCurrentPetIcon();
    engine::Ref<UIItemPet> slot(iconPetAtTop);
    // This runs when the flying icon arrives, or at once if the effect or either end of the flight
    // is missing. The slot is held by reference because it may be destroyed during the flight.
    auto land = [slot, icon] {
        if (slot) slot->Setup(icon, nullptr);
    };
    if (iconFlyingFx && btnSelectPet && iconPetAtTop)
        iconFlyingFx->PlayFx(icon, btnSelectPet->Pos(), iconPetAtTop->Pos(), land);
    else
        land();
}

void UIInGameLOR::OnClickHome() {
    SoundManagerFashion::Click();
    Show(false, true);
    if (showMain) showMain();
    if (GameManager* gm = GameManager::Instance();
        gm && gm->UiController() && gm->UiController()->uiInGameNormal)
        gm->UiController()->uiInGameNormal->Show(true, true);
    SendLoseLevel();
}

void UIInGameLOR::SendLoseLevel() {
    LevelManagerLOR* lor = LevelManagerLOR::Instance();
    // The level is reported counting from 1, so a stored 0 is sent as 1; a missing manager gives 1
    // too. The event sent is a quit, whatever the method's name suggests.
    int level = (lor ? lor->LevelLOR() : 0) + 1;
    if (SDKManager* sdk = SDKManager::Instance()) sdk->QuitLevelEvent(level, BattleGameMode());
}

}  // namespace Pelican::LeftOrRight
