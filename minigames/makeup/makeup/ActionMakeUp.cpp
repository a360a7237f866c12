/*
 * Runs a painting step that loops between a choice panel and the work itself. Entry only shows the
 * options; when the level's isStopUI flag is up, UpdateInGame prepares the picked holder and
 * starts the tool. Once the checker is done, End completes the colour and brings the panel back,
 * so the player can paint another option or press Next. Only Next saves the choice and advances.
 * LevelController carries the shared state: numChoose is the picked option and sttChoose the save
 * slot of the current choice.
 */
#include "minigames/makeup/makeup/ActionMakeUp.h"

#include "core/kits/ScreenAds.h"
#include "core/utilities/tutorial/UITut.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/paint/ScratchCard.h"
#include "engine/paint/ScratchCardManager.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "minigames/makeup/common/CheckPoints.h"
#include "minigames/makeup/makeup/ItemChoose.h"
#include "minigames/makeup/makeup/LevelController.h"
#include "minigames/makeup/makeup/MakeUpKit.h"
#include "minigames/makeup/makeup/PlayerData.h"
#include "minigames/makeup/makeup/SoundManager.h"
#include "minigames/makeup/makeup/UIControllerMakeUp.h"
#include "minigames/makeup/makeup/UIGameplay.h"

namespace TobiRK::Minigame::MakeUpASMR {

namespace {
// Gives null for a missing holder, card object or renderer, so callers must test the result.
engine::SpriteRenderer* HolderSprite(engine::ScratchCardManager* holder) {
    return holder && holder->SpriteCard ? holder->SpriteCard->GetComponent<engine::SpriteRenderer>()
                                        : nullptr;
}
}  // namespace

// Null when nothing is picked or the index has no holder: with three holders, 0 to 2 are valid and
// 3 gives null.
engine::ScratchCardManager* ActionMakeUp::Picked() const {
    LevelController* level = Level();
    int n = level ? level->numChoose : -1;
    if (n < 0 || n >= static_cast<int>(ScratchCardManager.size())) return nullptr;
    return ScratchCardManager[static_cast<size_t>(n)].get();
}

void ActionMakeUp::Enter() {
    // The base entry is not run here; it waits until an option has been taken, so the tool does
    // not appear behind the panel's first offer.
    if (currentPhase == ActionPhase::UIChoose) ExecuteUIChoose();
}

void ActionMakeUp::ExecuteUIChoose() {
    // Every card is tied to the tool's contact point, as it is not yet known which one will be
    // picked.
    for (auto& holder : ScratchCardManager)
        if (holder && holder->Card && tranformCheck) holder->Card->objectMove = tranformCheck->gameObject();
    SetUpUIChoose();
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiTut) ui->uiTut->Close();
}

void ActionMakeUp::SetUpUIChoose() {
    UIControllerMakeUp* ui = Kit::Ui();
    UIGameplay* panel = ui ? ui->uiGameplay.get() : nullptr;
    if (!panel) return;
    int count = static_cast<int>(spriteUIs.size());
    panel->ShowChoices(count, isTouchBtn);
    for (int k = 0; k < count; ++k) {
        ItemChoose* option = panel->Option(k);
        if (!option) continue;
        // The lists may be shorter than spriteUIs: with four options and two video flags, options
        // 2 and 3 need no video. A missing scale counts as 1.
        bool video = k < static_cast<int>(isVideo.size()) && isVideo[static_cast<size_t>(k)];
        float scale = k < static_cast<int>(numScale.size()) ? numScale[static_cast<size_t>(k)] : 1.0f;
        option->Init(spriteUIs[static_cast<size_t>(k)], video, scale, k);
    }
    // The first showing ends here, with no Next button wired, because nothing has been painted
    // yet. Raising isTouchBtn makes later calls, after a painting, go on to the part below.
    if (!isTouchBtn) {
        isTouchBtn = true;
        return;
    }
    LevelController* level = Level();
    // The option just painted loses its button, so the panel offers only a different one or Next.
    if (level)
        if (ItemChoose* painted = panel->Option(level->numChoose))
            if (painted->btnChoose) painted->btnChoose->gameObject()->SetActive(false);
    engine::Ref<ActionMakeUp> self(this);
    panel->SetNextAction([self] {
        if (self) self->OnClickBtnNext();
    });
    if (ui->uiTut) ui->uiTut->Close();
}

void ActionMakeUp::PlayLoop() {
    SoundManager* sound = Kit::Sound();
    if (!sound) return;
    switch (typeActionMakeUp) {
        case TypeActionMakeUp::LIPSTICK:
        case TypeActionMakeUp::HAIR_DYLING:
            sound->PlayLoop("AudioSonMoi");
            break;
        case TypeActionMakeUp::CHEEK:
            sound->PlayLoop("AudioDanhMa");
            break;
        case TypeActionMakeUp::EYESHADOW:
            sound->PlayLoop("AudioMatNuoc");
            break;
        case TypeActionMakeUp::LASHES:
            sound->PlayLoop("AudioMascara");
            break;
        case TypeActionMakeUp::EYEBROW:
            sound->PlayLoop("AudioDanhMi");
            break;
    }
}

void ActionMakeUp::UpdateInGame() {
    LevelController* level = Level();
    // Comes before the isStartUpdate test, because this block is what starts the work. The flag is
    // lowered at once so that one pick is set up once, and ending_ is cleared so that a second
    // colour can be finished too.
    if (level && level->isStopUI) {
        level->isStopUI = false;
        ending_ = false;
        if (ObjectUpdate) ObjectUpdate->gameObject()->SetActive(true);
        ActionBase::Enter();
        for (auto& holder : ScratchCardManager) {
            if (!holder) continue;
            // With isReplaceChoose the earlier colours stay visible at order 2 and the picked one
            // goes to 3; otherwise the other holders are hidden. The picked holder is handled
            // after the loop, which would undo its settings.
            if (isReplaceChoose) {
                if (engine::SpriteRenderer* sr = HolderSprite(holder.get())) sr->sortingOrder = 2;
            } else {
                holder->gameObject()->SetActive(false);
            }
        }
        if (engine::ScratchCardManager* picked = Picked()) {
            picked->gameObject()->SetActive(true);
            if (picked->Card) picked->Card->Init();
            if (engine::SpriteRenderer* sr = HolderSprite(picked)) sr->sortingOrder = 3;
        }
        bool skinned = typeActionMakeUp == TypeActionMakeUp::LIPSTICK ||
                       typeActionMakeUp == TypeActionMakeUp::CHEEK ||
                       typeActionMakeUp == TypeActionMakeUp::EYESHADOW;
        int n = level->numChoose;
        // Gives the tool the look of the picked colour; an option without an entry in
        // nameSkinSpine keeps the current sprite.
        if (skinned && ObjectUpdate && n >= 0 && n < static_cast<int>(nameSkinSpine.size()))
            if (auto* sr = ObjectUpdate->gameObject()->GetComponent<engine::SpriteRenderer>())
                sr->sprite = engine::SpriteLibrary::Of(engine()).Get(nameSkinSpine[static_cast<size_t>(n)]);
    }
    if (!isStartUpdate) return;
    if (checkPoints && checkPoints->isFullDone) {
        StopTouchMove();
        End();
        return;
    }
    engine::ScratchCardManager* picked = Picked();
    engine::ScratchCard* card = picked ? picked->Card.get() : nullptr;
    if (isTouch && card && card->IsScratched())
        PlayLoop();
    else
        Kit::StopLoop();
    MoveMouse();
    if (card) card->UpdateCard(isTouch);
}

void ActionMakeUp::Check() {
    if (!checkPoints || !tranformCheck) return;
    engine::Vector2 p = WorkPoint();
    checkPoints->CheckFullPoints(p.x, p.y);
}

void ActionMakeUp::End() {
    if (ending_) return;
    ending_ = true;
    Kit::StopLoop();
    engine::Ref<ActionMakeUp> self(this);
    // The spots are reset and the panel returns only after the tool has slid out; the reset lets
    // the same checker serve the next colour. The level does not advance here.
    Kit::SlideOut(ObjectUpdate.get(), [self] {
        if (!self) return;
        if (self->checkPoints) self->checkPoints->ResetCheckPoint();
        self->SetUpUIChoose();
        if (self->ObjectUpdate) self->ObjectUpdate->gameObject()->SetActive(false);
    });
    LevelController* level = Level();
    int n = level ? level->numChoose : -1;
    // Finishes the picked card at once, since touching every checked spot can still leave gaps
    // between them.
    if (n >= 0)
        if (engine::ScratchCardManager* picked = Picked())
            if (picked->Card) picked->Card->ClearInstantly();
    // Any option above 0 is praised for certain; option 0 only when the roll is at most 0.7, about
    // seven times in ten.
    if (n > 0 || engine().random().Range(0.0f, 1.0f) <= 0.7f) Kit::Compliment();
}

void ActionMakeUp::OnClickBtnNext() {
    // A second press would otherwise save again under the next slot and advance the level twice.
    if (isDoneAction) return;
    isDoneAction = true;
    ScreenAds::Interstitial(kDonePlacement);
    UIControllerMakeUp* ui = Kit::Ui();
    if (ui && ui->uiGameplay) ui->uiGameplay->HidePanel();
    if (SoundManager* sound = Kit::Sound()) sound->PlaySoundButton();
    if (LevelController* level = Level()) {
        // Saved before the slot moves on: with sttChoose 2 and numChoose 1, slot 2 stores 1 and
        // the next choice uses slot 3. EndAction reads and counts in the same order.
        if (PlayerData* data = PlayerData::Ins()) data->SetNumChooseNow(level->sttChoose, level->numChoose);
        level->sttChoose += 1;
    }
    NextLevel();
}

void ActionMakeUp::EndAction() {
    if (ScratchCardManager.empty()) return;
    for (auto& holder : ScratchCardManager)
        if (holder) holder->gameObject()->SetActive(false);
    LevelController* level = Level();
    PlayerData* data = PlayerData::Ins();
    int stored = data && level ? data->GetNumChooseNow(level->sttChoose) : -1;
    // A missing or out-of-range stored choice leaves all holders hidden, so the step shows no
    // colour.
    if (stored >= 0 && stored < static_cast<int>(ScratchCardManager.size()) &&
        ScratchCardManager[static_cast<size_t>(stored)]) {
        engine::ScratchCardManager* holder = ScratchCardManager[static_cast<size_t>(stored)].get();
        holder->gameObject()->SetActive(true);
        if (holder->Card) holder->Card->ClearInstantly();
    }
    // Moves on even when nothing valid was stored, so that later steps still read their own slots.
    if (level) level->sttChoose += 1;
}

}  // namespace TobiRK::Minigame::MakeUpASMR
