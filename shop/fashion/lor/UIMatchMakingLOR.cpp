/*
 * Plays a staged search for an opponent and then the versus view. Show leads to Setup, which
 * resets the view and starts SearchRoutine; that routine fills the opponent card, saves the outfit
 * and name in LevelManagerLOR and only then reveals the start button. The button runs
 * StartRoutine, which reads the saved outfit back, shows both players side by side and opens the
 * choice screen. The waits inside the routines leave time for the entrance animations to play in
 * either direction.
 */
#include "shop/fashion/lor/UIMatchMakingLOR.h"

#include "core/utilities/NameGenerator.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/PlatformServices.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "hub/ui/kit/widgets/SyncTextSize.h"
#include "shop/fashion/CharacterManager.h"
#include "shop/fashion/CharacterSkinChanger.h"
#include "shop/fashion/PlayerDataManagerFashion.h"
#include "shop/fashion/SoundManagerFashion.h"
#include "shop/fashion/lor/LevelManagerLOR.h"
#include "shop/fashion/lor/UICharacterInfo.h"

namespace Pelican::LeftOrRight {

void UIMatchMakingLOR::Start() {
    if (btnStart) btnStart->onClick.AddListener([this] { OnClickStart(); });
}

void UIMatchMakingLOR::SetOnOffContent(const std::vector<engine::SceneObject*>& objects, bool on) {
    for (engine::SceneObject* o : objects)
        if (o) o->SetActive(on);
}

void UIMatchMakingLOR::PlayAnims(const std::vector<engine::TweenAnimation*>& anims, bool forward) {
    for (engine::TweenAnimation* anim : anims) {
        if (!anim) continue;
        if (forward)
            anim->DOPlayForward();
        else
            anim->DOPlayBackwards();
    }
}

void UIMatchMakingLOR::Show(bool isShown, bool isShowAni) {
    UICanvas::Show(isShown, isShowAni);
    if (bgMatchMatchMaking) bgMatchMatchMaking->SetActive(isShown);
    if (isShown) Setup();
}

void UIMatchMakingLOR::Setup() {
    // The button returns at the end of SearchRoutine, so a match cannot start before the opponent
    // is stored.
    if (btnStart) btnStart->gameObject()->SetActive(false);
    SetOnOffContent(findMatchContent, true);
    SetOnOffContent(startMatchContent, false);
    PlayAnims(findMatchAnims, true);
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (playerInfoFindMatch && data)
        playerInfoFindMatch->Setup(data->GetChosenAvatar(), data->GetPlayerName());
    // If the screen is shown again in mid-search, the old routine has to go, or two of them would
    // fill searchNames_ and the opponent card together.
    if (search_) StopCoroutine(search_);
    search_ = StartCoroutine(SearchRoutine());
}

// The length varies with the draw. Five shakes of 0.3 to 0.5 s take 1.5 to 2.5 s, and the pauses
// before and after add another second.
engine::Routine UIMatchMakingLOR::SearchRoutine() {
    searchNames_.clear();
    co_await engine::WaitSeconds(0.5f);
    int shakes = engine().random().Range(5, 9);
    // Declared outside the loop because the last value, the real name, is stored as the opponent's
    // afterwards.
    std::string name;
    for (int left = shakes; left > 0; --left) {
        float d = engine().random().Range(0.3f, 0.5f);
        // The shake lasts as long as the wait below, so each one ends as the next begins.
        if (opponentInfoFindMatch)
            engine::Tweens::DOShakeScale(opponentInfoFindMatch->transform(), d, 0.1f, 10).SetTarget(this);
        name = left > 1 ? "???" : Utilities::NameGenerator::GetName(Utilities::Gender::Female);
        searchNames_.push_back(name);
        if (opponentInfoFindMatch) opponentInfoFindMatch->Setup(name);
        if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundSearchLOR();
        co_await engine::WaitSeconds(d);
    }
    // Text sizes are matched once the final name is in place, since the placeholder has a
    // different length.
    if (playerInfoFindMatch && opponentInfoFindMatch)
        SyncTextSize::Sync({playerInfoFindMatch->TxtName(), opponentInfoFindMatch->TxtName()});
    co_await engine::WaitSeconds(0.5f);
    if (LevelManagerLOR* lor = LevelManagerLOR::Instance()) {
        CharacterManager* c = opponentInfoFindMatch ? opponentInfoFindMatch->Character() : nullptr;
        // Taken after the last look, so the versus view dresses the opponent as the search card
        // last showed her.
        if (c && c->skinChanger) lor->SetOpponentOutfit(c->skinChanger->GetReplicateSkins());
        lor->SetOpponentName(name);
    }
    if (btnStart) btnStart->gameObject()->SetActive(true);
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundNewOptionLOR();
    engine().System<engine::PlatformServices>().device().Vibrate(30);
    // Clears the handle so that the next Setup does not try to stop a finished routine.
    search_ = {};
}

void UIMatchMakingLOR::OnClickStart() {
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundBtnClick(true);
    // Hidden at once, or a second click would start a second StartRoutine.
    if (btnStart) btnStart->gameObject()->SetActive(false);
    StartCoroutine(StartRoutine());
}

// Takes about 2 s in all: 0.5 s for the search view to leave, 1 s for the versus view and 0.5 s
// for its exit.
engine::Routine UIMatchMakingLOR::StartRoutine() {
    PlayAnims(findMatchAnims, false);
    co_await engine::WaitSeconds(0.5f);
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundSwing();
    // Switching the content any earlier would cut off the backward animation started above.
    SetOnOffContent(findMatchContent, false);
    SetOnOffContent(startMatchContent, true);
    PlayAnims(startMatchAnims, true);
    PlayerDataManagerFashion* data = PlayerDataManagerFashion::Instance();
    if (playerInfoStartMatch && data)
        playerInfoStartMatch->Setup(data->GetChosenAvatar(), data->GetPlayerName());
    if (LevelManagerLOR* lor = LevelManagerLOR::Instance(); lor && opponentInfoStartMatch) {
        // The search card's own name wins; the stored one is used only when there is no such card.
        opponentInfoStartMatch->Setup(lor->OpponentOutfit(), opponentInfoFindMatch
                                                                 ? opponentInfoFindMatch->Name()
                                                                 : lor->OpponentName());
        // Skin colour and hair are changed after Setup, which has just applied the stored outfit.
        if (CharacterManager* c = opponentInfoStartMatch->Character(); c && c->skinChanger)
            c->skinChanger->SetColorSkinDefault();
        opponentInfoStartMatch->SetHairRandom();
    }
    if (playerInfoStartMatch && opponentInfoStartMatch)
        SyncTextSize::Sync({playerInfoStartMatch->TxtName(), opponentInfoStartMatch->TxtName()});
    co_await engine::WaitSeconds(1.0f);
    if (SoundManagerFashion* sound = SoundManagerFashion::Instance()) sound->PlaySoundSwing();
    PlayAnims(startMatchAnims, false);
    co_await engine::WaitSeconds(0.5f);
    OnBackPressed();
    if (choiceScreen) choiceScreen->Show(true, true);
}

}  // namespace Pelican::LeftOrRight
