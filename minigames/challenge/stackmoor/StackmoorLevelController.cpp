/*
 * Runs one round of block stacking, from the set-up in Start to a win, a loss or a timeout. Update
 * turns taps into block starts and freezes, and once the last block is frozen it pushes the animal
 * and starts CheckAfterRoll, which judges the result after a fixed wait. GameState is what keeps
 * the endings apart: both CheckAfterRoll and TimeOut set it to 2 and do nothing if it is 2
 * already. Challenge rounds share this path but skip the chooser and leave the stored level alone.
 */
#include "minigames/challenge/stackmoor/StackmoorLevelController.h"

#include "core/game/GameManager.h"
#include "core/game/Yielders.h"
#include "core/kits/BtnCamera.h"
#include "core/kits/MissionTime.h"
#include "core/ui/UIInGameChallenge.h"
#include "core/ui/UiController.h"
#include "engine/core/Engine.h"
#include "engine/core/Saturate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "minigames/challenge/skeleton/ChallengeGame.h"
#include "minigames/challenge/stackmoor/Cube.h"
#include "minigames/challenge/stackmoor/Sheep.h"
#include "minigames/challenge/stackmoor/StackmoorSkins.h"
#include "minigames/challenge/stackmoor/StackmoorSound.h"
#include "minigames/challenge/stackmoor/UIChooseSkinStackmoor.h"
#include "services/analytics/SDKManager.h"

namespace Challenge::Stackmoor {

using Pelican::GameManager;

void StackmoorLevelController::ShowInGame(bool shown) {
    for (auto& obj : listObjInGames)
        if (obj) obj->SetActive(shown);
}

void StackmoorLevelController::ShowCameraButton(bool shown) {
    Pelican::UI::UiController* ui = Pelican::UI::UiController::Current();
    if (ui && ui->uiInGameChallenge && ui->uiInGameChallenge->btnCamera)
        ui->uiInGameChallenge->btnCamera->gameObject()->SetActive(shown);
}

void StackmoorLevelController::Start() {
    // The scene brings its own camera.
    if (GameManager* gm = GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(false);
    if (uIChooseSkinStackmoor) {
        // The callbacks hold a Ref and test it before use, because they are stored in other
        // objects and may be called later than this method.
        engine::Ref<StackmoorLevelController> self = this;
        uIChooseSkinStackmoor->ActionOpen = [self] {
            if (self) self->ShowInGame(false);
        };
        uIChooseSkinStackmoor->ActionClose = [self] {
            if (self) self->ShowInGame(true);
        };
    }
    Pelican::LevelManager::Start();
    GameState = 0;
    // Blocks wait unseen until StartMove shows them one at a time. They are placed at the upper
    // bound, so the first movement has to go down.
    for (auto& cube : listCubes) {
        if (!cube) continue;
        if (cube->sprRenderer) cube->sprRenderer->setEnabled(false);
        cube->IsStartMove = false;
        cube->isMoveDown = true;
    }
    if (objFinishLine) {
        engine::Vector3 p = objFinishLine->transform()->position();
        // One random height serves the line and both ledges, so blocks stopped at the line form a
        // level path between them. The animal is still a child of the start ledge and moves along:
        // with y = 2 it sits at 2.45, its radius above the top.
        float y = engine().random().Range(-0.5f, 2.5f);
        objFinishLine->transform()->setPosition({p.x, y, 0});
        for (auto& ledge : ledges) {
            if (!ledge) continue;
            engine::Vector3 l = ledge->transform()->position();
            ledge->transform()->setPosition({l.x, y, l.z});
        }
    }
    if (game) game->Begin({});
    isChallenge = game && game->isChallenge;
    if (missionTime) {
        missionTime->gameObject()->SetActive(true);
        missionTime->Init();
        engine::Ref<StackmoorLevelController> self = this;
        missionTime->ActionLoseGame = [self] {
            if (self) self->TimeOut();
        };
    }
    if (game) game->state = ChallengeGame::PlayState::Playing;
    // Challenge rounds get a random look and end the set-up here, without chooser, stored level or
    // start event.
    if (isChallenge) {
        if (skinManager) {
            skinManager->ChangeSkinRandom();
            skinManager->RandomBG();
        }
        ShowCameraButton(false);
        return;
    }
    level = engine().prefs().GetCount(kLevelKey, 0);
    // The stored level goes up by one with each free-play win, so 0 means none has been won yet:
    // such a player gets the fixed first look and no chooser.
    if (level > 0) {
        if (skinManager) {
            skinManager->ChangeSkinRandom();
            skinManager->RandomBG();
        }
        if (uIChooseSkinStackmoor) {
            engine::Ref<StackmoorSkins> skins = skinManager;
            engine::Ref<StackmoorLevelController> self = this;
            uIChooseSkinStackmoor->onApply = [skins](int n) {
                if (skins) skins->ChangeSkin(n);
            };
            uIChooseSkinStackmoor->onStart = [self] {
                if (self) self->BeginMove();
            };
            if (game) game->isChooserOpen = true;
            uIChooseSkinStackmoor->Show(true, true);
            uIChooseSkinStackmoor->Init(skinManager ? skinManager->numSkinNow : 0);
            // IsShow is asked again after Show, so the clock stops and the hint hides only if the
            // chooser is really up. BeginMove undoes both.
            if (missionTime && uIChooseSkinStackmoor->IsShow()) missionTime->SetStopTime();
            if (objTxtTut && uIChooseSkinStackmoor->IsShow()) objTxtTut->SetActive(false);
        }
    } else if (skinManager) {
        skinManager->ChangeSkin(kFirstSkin);
        skinManager->ChangeBackground(kFirstBackground);
    }
    if (auto* sdk = Pelican::SDKManager::Instance())
        sdk->StartLevelEvent(engine::AddSaturated(level, 1), true);
}

void StackmoorLevelController::OnDestroy() {
    if (GameManager* gm = GameManager::Instance())
        if (gm->mainCamera) gm->mainCamera->gameObject()->SetActive(true);
    // Only a challenge round hid the button, so only that round brings it back.
    if (isChallenge) ShowCameraButton(true);
}

void StackmoorLevelController::BeginMove() {
    if (game) game->isChooserOpen = false;
    if (missionTime) missionTime->SetResumeTime();
    if (objTxtTut) objTxtTut->SetActive(true);
}

// Empty entries count as frozen; otherwise a missing block would keep the animal from ever being
// pushed.
bool StackmoorLevelController::AllFrozen() const {
    for (const auto& cube : listCubes)
        if (cube && !cube->IsMoveCompleted) return false;
    return true;
}

void StackmoorLevelController::Update() {
    if (GameState == 2 || !game) return;
    if (GameState == 0) {
        if (!game->PressedInGame() || listCubes.empty()) return;
        currentIndexCube = 0;
        if (listCubes[0]) listCubes[0]->StartMove();
        GameState = 1;
        if (objTxtTut) objTxtTut->SetActive(false);
        if (StackmoorSound::Instance) StackmoorSound::Instance->PlayAudioTouch();
        // Leaving here keeps the tap that started the first block from freezing it in the same
        // frame. Five blocks therefore take six taps: one to start and five to freeze.
        return;
    }
    if (currentIndexCube < static_cast<int>(listCubes.size()) && game->PressedInGame()) {
        if (StackmoorSound::Instance) StackmoorSound::Instance->PlayAudioTouch();
        if (listCubes[static_cast<size_t>(currentIndexCube)])
            listCubes[static_cast<size_t>(currentIndexCube)]->Freeze();
        // The index moves on even past an empty entry, and after the last block it equals the list
        // size, which ends the tap handling.
        ++currentIndexCube;
        if (currentIndexCube < static_cast<int>(listCubes.size()) &&
            listCubes[static_cast<size_t>(currentIndexCube)])
            listCubes[static_cast<size_t>(currentIndexCube)]->StartMove();
    }
    // The flag makes this happen once, although all blocks stay frozen during the frames of the
    // roll. The clock stops too, so that the time limit does not run on while the animal rolls.
    if (AllFrozen() && !isStartMoveSheep) {
        isStartMoveSheep = true;
        PushSheep();
        if (missionTime) missionTime->SetStopTime();
        StartCoroutine(CheckAfterRoll());
    }
}

void StackmoorLevelController::PushSheep() {
    if (skinManager) skinManager->SetAniOuch();
    int skin = skinManager ? skinManager->numSkinNow : 0;
    if (StackmoorSound::Instance) StackmoorSound::Instance->PlayAudioPushFirst(skin);
    if (sheep) {
        // The skin goes in before the push, as the animal's wall sounds are chosen by it.
        sheep->skin = skin;
        sheep->Push();
    }
    if (game) game->Vibrate(50);
}

engine::Routine StackmoorLevelController::CheckAfterRoll() {
    co_await Pelican::Yielders::Get(kRollSeconds);
    // The round may have ended during the wait, and then its result must stand.
    if (GameState == 2 || !game) co_return;
    GameState = 2;
    // Only x counts, not height: an animal that has rolled over the goal ledge and dropped behind
    // it still wins.
    if (sheep && sheep->transform()->position().x > posXwin) {
        if (missionTime) missionTime->gameObject()->SetActive(false);
        if (objTut2) objTut2->SetActive(false);
        // The free-play win event and the next level are written with the win screen. Only free play moves
        // its own level on; a challenge win leaves it as it was.
        engine::Ref<StackmoorLevelController> self = this;
        game->Win(0, [self] {
            if (!self || self->isChallenge) return;
            int won = self->level + 1;
            if (auto* sdk = Pelican::SDKManager::Instance()) sdk->WinLevelEvent(won);
            self->engine().prefs().SetInt(kLevelKey, won);
        });
        co_return;
    }
    // Writes back the level read in Start, so a loss does not change it. Lose receives the number
    // counted from one: with 3 stored, it is told 4.
    if (!isChallenge) engine().prefs().SetInt(kLevelKey, level);
    game->Lose(level + 1);
}

void StackmoorLevelController::TimeOut() {
    if (GameState == 2) return;
    GameState = 2;
    if (game) game->EndByTimeOut();
}

}  // namespace Challenge::Stackmoor
