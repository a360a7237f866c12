/*
 * Drives the choice panel, its option buttons and the compliment popup. ItemChoose::Init sets an
 * option up; a tap, after a rewarded video where one is asked for, ends in ChooseLvl, which writes
 * the option's number and isStopUI into the current level and hides the panel. UIGameplay decides
 * which options are visible and what Next runs. UIInGame restarts the picture's tweens and takes
 * the voice set from the level's customer.
 */
#include "minigames/makeup/makeup/UIGameplay.h"

#include "core/game/GameManager.h"
#include "core/kits/ScreenAds.h"
#include "core/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/LevelConversation.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/MakeUpManager.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIInGame.h"

namespace TobiRK::Minigame::MakeUpASMR {

// ------------------------------------------------------------------ option button

void ItemChoose::Init(const std::string& icon, bool isVideo, float numScale, int numChoose) {
    numBtn = numChoose;
    // Init can run again on the same button for a new choice, so bound_ keeps it to one listener;
    // a second would call OnClickBtnChoose twice per tap.
    if (btnChoose && !bound_) {
        bound_ = true;
        engine::Ref<ItemChoose> self(this);
        btnChoose->onClick.AddListener([self] {
            if (self) self->OnClickBtnChoose();
        });
    }
    if (imgIcon) {
        imgIcon->setSprite(engine::SpriteLibrary::Of(engine()).Get(icon));
        imgIcon->SetNativeSize();
        imgIcon->transform()->setLocalScale({numScale, numScale, 1.0f});
    }
    if (objVideo) objVideo->SetActive(isVideo);
    isWatchVideo = isVideo;
    isTouchBtn = false;
    if (btnChoose) {
        btnChoose->gameObject()->SetActive(true);
        float s = isVideo ? 1.03f : 0.97f;
        btnChoose->transform()->setLocalScale({s, s, 1.0f});
    }
}

void ItemChoose::OnClickBtnChoose() {
    if (isTouchBtn) return;
    // Set before the video is asked for, so repeated taps cannot request a second one or choose
    // twice.
    isTouchBtn = true;
    if (!isWatchVideo) {
        ChooseLvl();
        return;
    }
    engine::Ref<ItemChoose> self(this);
    int shown = ScreenAds::Reward(
        [self] {
            if (self) self->ChooseLvl();
        },
        kVideoPlacement);
    // A refused or failed video lets the option be pressed again.
    if (shown == 0 || shown == 3) isTouchBtn = false;
}

void ItemChoose::ChooseLvl() {
    if (LevelController* level = Kit::Level()) {
        level->isStopUI = true;
        level->numChoose = numBtn;
    }
    if (UIControllerMakeUp* ui = Kit::Ui())
        if (ui->uiGameplay) ui->uiGameplay->HidePanel();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
}

// ------------------------------------------------------------------ play screen

void UIGameplay::Start() {
    engine::Ref<UIGameplay> self(this);
    if (btnBack)
        btnBack->onClick.AddListener([self] {
            if (self) self->OnClickBtnBack();
        });
}

void UIGameplay::ResetUI() {
    if (objMask) objMask->SetActive(false);
    HidePanel();
}

void UIGameplay::HidePanel() {
    if (UIChoose) UIChoose->SetActive(false);
}

void UIGameplay::ShowChoices(int count, bool showNext) {
    if (UIChoose) UIChoose->SetActive(true);
    // Each button is set either way, so options left visible by a larger earlier choice go off:
    // with five buttons and count 3, buttons 0 to 2 show and 3 and 4 hide.
    for (size_t i = 0; i < itemChooses.size(); ++i)
        if (ItemChoose* item = itemChooses[i].get())
            item->gameObject()->SetActive(static_cast<int>(i) < count);
    if (btnNext) btnNext->gameObject()->SetActive(showNext);
}

void UIGameplay::SetNextAction(std::function<void()> action) {
    if (!btnNext) return;
    // Listeners add up on a button, so the old actions must go first or Next would run them as
    // well.
    btnNext->onClick.RemoveAllListeners();
    btnNext->onClick.AddListener(std::move(action));
}

void UIGameplay::AddNextAction(std::function<void()> action) {
    if (btnNext) btnNext->onClick.AddListener(std::move(action));
}

ItemChoose* UIGameplay::Option(int index) const {
    // The result is null for an index outside the list and also for an empty slot, so callers must
    // test it.
    if (index < 0 || index >= static_cast<int>(itemChooses.size())) return nullptr;
    return itemChooses[static_cast<size_t>(index)].get();
}

void UIGameplay::OnClickBtnBack() {
    Pelican::GameManager* gm = Pelican::GameManager::Instance();
    if (gm) gm->isPlaying = 0;
    // Two sound players are in reach here: the qualified Pelican one has its effect stopped, while
    // the plain name is the make-up scene's own, which plays the click.
    if (Pelican::SoundManager* core = Pelican::SoundManager::Instance()) core->StopFxSound2();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (gm) gm->LoadAddressbleLevel(gm->levelNow);
}

// ------------------------------------------------------------------ compliment popup

void UIInGame::PlayFxConfetti1() {
    if (psConfetti1) psConfetti1->Play();
    if (psConfetti2) psConfetti2->Play();
}

void UIInGame::ScaleImg(int num) {
    PlayFxConfetti1();
    MakeUpManager* manager = MakeUpManager::Ins();
    const DataTextureMakeUp* data = manager ? &manager->DataTexture : nullptr;
    if (TweenScale) {
        engine::SceneObject* pop = TweenScale->gameObject();
        pop->SetActive(false);
        pop->SetActive(true);
        // The fade goes back to its start before the pop restarts, so a compliment that closely
        // follows another does not begin with a half-faded picture.
        if (TweenFade) TweenFade->DORewind();
        TweenScale->DORestart();
    }
    if (imgCamThan && data && num >= 0 && num < static_cast<int>(data->spriteCamThan.size())) {
        imgCamThan->setSprite(
            engine::SpriteLibrary::Of(engine()).Get(data->spriteCamThan[static_cast<size_t>(num)]));
        imgCamThan->SetNativeSize();
    }
    LevelController* level = Kit::Level();
    // GIRL is the fallback voice set when there is no level or conversation. The same num picks
    // the picture and the voice, so the two tables must be kept in matching order.
    TypeSex voice = level && level->levelConversation ? level->levelConversation->typeSex : TypeSex::GIRL;
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundCamThan(voice, num);
}

void UIInGame::FadeImg() {
    if (TweenFade) TweenFade->DORestart();
}

void UIInGame::TweenDone() {
    if (TweenScale) TweenScale->gameObject()->SetActive(false);
}

}  // namespace TobiRK::Minigame::MakeUpASMR
